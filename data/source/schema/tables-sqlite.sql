-- Tracking tables of ksv.mdb (an SQLite 3 database) and of SQLite servers: the same tables as
-- tables-mariadb.sql.

-- Learners: sign-in, registration and the recorded results of each course. SessionToken holds
-- the SHA-256 of the token the ASP scripts hand out at sign-in.
CREATE TABLE IF NOT EXISTS Table1 (
  RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
  CourseCode TEXT NOT NULL,
  CourseName TEXT NOT NULL DEFAULT '',
  LearnerName TEXT NOT NULL DEFAULT '',
  LearnerID TEXT NOT NULL DEFAULT '',
  PasswordHash TEXT NOT NULL DEFAULT '',
  Score TEXT NOT NULL DEFAULT '',
  Status TEXT NOT NULL DEFAULT '',
  TimeSpent INTEGER NOT NULL DEFAULT 0,
  Bookmark TEXT NOT NULL DEFAULT '',
  SessionToken TEXT NOT NULL DEFAULT '',
  Registered TEXT,
  LastAccess TEXT,
  UNIQUE (CourseCode, LearnerName, LearnerID)
);

-- Free-text answers.
CREATE TABLE IF NOT EXISTS Table2 (
  RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
  CourseCode TEXT NOT NULL,
  LearnerName TEXT NOT NULL DEFAULT '',
  LearnerID TEXT NOT NULL DEFAULT '',
  QuestionID TEXT NOT NULL DEFAULT '',
  Question TEXT NOT NULL DEFAULT '',
  Answer TEXT NOT NULL DEFAULT '',
  Recorded TEXT
);

-- Payment notifications of paid enrolment.
CREATE TABLE IF NOT EXISTS Table3 (
  RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
  CourseCode TEXT NOT NULL DEFAULT '',
  TransactionID TEXT NOT NULL UNIQUE,
  PayerEmail TEXT NOT NULL DEFAULT '',
  PayerName TEXT NOT NULL DEFAULT '',
  Amount TEXT NOT NULL DEFAULT '',
  Currency TEXT NOT NULL DEFAULT '',
  PaymentStatus TEXT NOT NULL DEFAULT '',
  LearnerName TEXT NOT NULL DEFAULT '',
  Recorded TEXT
);

-- The course list of the app and remote targets.
CREATE TABLE IF NOT EXISTS Table4 (
  CourseID INTEGER PRIMARY KEY AUTOINCREMENT,
  CourseCode TEXT NOT NULL UNIQUE,
  CourseName TEXT NOT NULL DEFAULT ''
);
