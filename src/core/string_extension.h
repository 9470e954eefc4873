#pragma once

#include <QString>

// The first character in upper case, the rest in lower case ("pENDING" gives "Pending").
QString capitalize(const QString& text);
