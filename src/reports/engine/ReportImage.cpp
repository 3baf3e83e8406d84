/*
 * Gets a row's picture: an image value as it is, bytes decoded with QImage::fromData, any other
 * value a null image.
 */
#include "reports/engine/ReportImage.h"

#include <QByteArray>

namespace kvbzu {

QImage ReportImage::image(const ReportRow& row) const
{
    const QVariant value = value_(row);
    if (value.metaType().id() == QMetaType::QImage)
        return value.value<QImage>();
    if (value.metaType().id() == QMetaType::QByteArray)
        return QImage::fromData(value.toByteArray());
    return {};
}

} // namespace kvbzu
