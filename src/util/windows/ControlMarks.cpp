/*
 * Stores each control's marks as dynamic properties on the QObject and reads them back, so any
 * widget type can carry a tag, a field binding or the command-bar mark without a subclass.
 */
#include "util/windows/ControlMarks.h"

#include <QObject>
#include <QVariant>

namespace kvbzu {

namespace {
const char* const kTagProperty = "tag";
const char* const kDataFieldProperty = "dataField";
const char* const kPackButtonProperty = "packButton";
} // namespace

int tagOf(const QObject* control)
{
    // A control that was never tagged reads as 0, which matches none of the tag constants.
    return control->property(kTagProperty).toInt();
}

void setTag(QObject* control, int tag)
{
    control->setProperty(kTagProperty, tag);
}

bool isDataAware(const QObject* control)
{
    // An empty field name counts as not bound.
    return !control->property(kDataFieldProperty).toString().isEmpty();
}

void bindToField(QObject* control, const QString& field)
{
    control->setProperty(kDataFieldProperty, field);
}

bool isPackButton(const QObject* control)
{
    // An absent property reads as false.
    return control->property(kPackButtonProperty).toBool();
}

void markAsPackButton(QObject* control)
{
    control->setProperty(kPackButtonProperty, true);
}

} // namespace kvbzu
