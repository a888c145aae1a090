-- Tracking tables of a web-database course, for MariaDB and MySQL. The names are the defaults of
-- the course settings ("Table names" 1 to 4); rename them here when the course uses others.
-- Names and identifiers compare exactly (binary collation).

-- Learners: sign-in, registration and the recorded results of each course. SessionToken holds
-- the SHA-256 of the token the ASP scripts hand out at sign-in.
CREATE TABLE IF NOT EXISTS Table1 (
  RecordID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CourseCode VARCHAR(100) NOT NULL,
  CourseName VARCHAR(255) NOT NULL DEFAULT '',
  LearnerName VARCHAR(100) NOT NULL DEFAULT '',
  LearnerID VARCHAR(100) NOT NULL DEFAULT '',
  PasswordHash VARCHAR(255) NOT NULL DEFAULT '',
  Score VARCHAR(20) NOT NULL DEFAULT '',
  Status VARCHAR(20) NOT NULL DEFAULT '',
  TimeSpent INT NOT NULL DEFAULT 0,
  Bookmark VARCHAR(255) NOT NULL DEFAULT '',
  SessionToken VARCHAR(64) NOT NULL DEFAULT '',
  Registered DATETIME NULL,
  LastAccess DATETIME NULL,
  UNIQUE KEY Learner (CourseCode, LearnerName, LearnerID)
) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;

-- Free-text answers.
CREATE TABLE IF NOT EXISTS Table2 (
  RecordID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CourseCode VARCHAR(100) NOT NULL,
  LearnerName VARCHAR(100) NOT NULL DEFAULT '',
  LearnerID VARCHAR(100) NOT NULL DEFAULT '',
  QuestionID VARCHAR(100) NOT NULL DEFAULT '',
  Question TEXT NOT NULL,
  Answer TEXT NOT NULL,
  Recorded DATETIME NULL
) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;

-- Payment notifications of paid enrolment.
CREATE TABLE IF NOT EXISTS Table3 (
  RecordID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CourseCode VARCHAR(100) NOT NULL DEFAULT '',
  TransactionID VARCHAR(64) NOT NULL,
  PayerEmail VARCHAR(255) NOT NULL DEFAULT '',
  PayerName VARCHAR(255) NOT NULL DEFAULT '',
  Amount VARCHAR(20) NOT NULL DEFAULT '',
  Currency VARCHAR(10) NOT NULL DEFAULT '',
  PaymentStatus VARCHAR(30) NOT NULL DEFAULT '',
  LearnerName VARCHAR(100) NOT NULL DEFAULT '',
  Recorded DATETIME NULL,
  UNIQUE KEY Txn (TransactionID)
) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;

-- The course list of the app and remote targets.
CREATE TABLE IF NOT EXISTS Table4 (
  CourseID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CourseCode VARCHAR(100) NOT NULL,
  CourseName VARCHAR(255) NOT NULL DEFAULT '',
  UNIQUE KEY Course (CourseCode)
) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;
