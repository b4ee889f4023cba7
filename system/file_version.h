// A file's version record, as Windows keeps it in an executable's resources
// (file and product version, company, description). Other systems keep none.
#pragma once

#include <QString>
#include <QStringList>

// "file 1.2.3.4", "product 1.2.3.4" (the record's numbers), then
// "CompanyName ...", "FileVersion ..." for each text it holds; empty when
// the file has no version record or the system keeps none.
QStringList file_version_record(const QString &path);
