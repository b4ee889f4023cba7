/*
 * Fills the four parts from a QUuid made by Qt and always reports success.
 */
#include "guid.h"

#include <QUuid>

#include <cstring>

bool make_guid(guid_parts &guid)
{
    const QUuid uuid = QUuid::createUuid();
    guid.data1 = uuid.data1;
    guid.data2 = uuid.data2;
    guid.data3 = uuid.data3;
    std::memcpy(guid.data4, uuid.data4, sizeof guid.data4);
    return true;
}
