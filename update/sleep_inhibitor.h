#pragma once
#include <QString>
class sleep_inhibitor {
public:
    bool acquire() { return false; }
    void release() {}
    QString error() const { return QStringLiteral("stub"); }
};
