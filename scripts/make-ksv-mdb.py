#!/usr/bin/env python3
"""Writes ksv.mdb, the empty tracking database the publisher installs: an SQLite 3 database
(no Access file can be written on Linux) with the tables of data/source/schema/tables-sqlite.sql.

Usage: make-ksv-mdb.py OUTPUT [SCHEMA]"""
import os
import sqlite3
import sys


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__ + "\n")
        return 2
    out = argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    schema = argv[2] if len(argv) > 2 else os.path.join(here, "..", "data", "source", "schema", "tables-sqlite.sql")
    with open(schema, encoding="utf-8") as f:
        script = f.read()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    partial = out + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    db = sqlite3.connect(partial)
    try:
        db.executescript(script)
        db.commit()
    finally:
        db.close()
    os.replace(partial, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
