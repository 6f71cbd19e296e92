#pragma once

#include <QString>

// Puts the table prefix in place of every "~" that marks a table name, and gives the name the case the
// database type expects (lower on MySQL, upper elsewhere). Only the parts of a statement where table
// names stand are touched: after FROM, UPDATE, INSERT INTO, … up to WHERE, SET, VALUES, …; a "~"
// inside a quoted value is never touched.
QString ApplyTablePrefix(const QString& sql);
