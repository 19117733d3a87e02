/*
 * Owns one object and deletes it when it is replaced or the payload is destroyed; setting the same
 * pointer again keeps it.
 */
#include "demo/timeline/DemoTimePointData.h"

DemoTimePointData::~DemoTimePointData()
{
    delete object_;
}

void DemoTimePointData::setObject(VylObject* object)
{
    if (object != object_) {
        delete object_;
        object_ = object;
    }
}
