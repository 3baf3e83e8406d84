/*
 * Serialises AnnexData to indented UTF-8 JSON. Each field value is mapped according to its type,
 * and each row gets its band plus its dataset or group. Money amounts travel as marked strings,
 * which a final regex pass turns back into bare numbers with their exact digits. writeAnnexJson
 * saves the result through QSaveFile.
 */
#include "annexes/AnnexJson.h"

#include "util/Error.h"
#include "util/Money.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace kvbzu {

namespace {

// The JSON writer holds numbers as doubles, which lose the cents of large
// sums: an amount goes in as a marked text and comes out as its exact digits.
const QString kAmountMark = QStringLiteral("\u0001valor:");
const QRegularExpression kMarkedAmount(QStringLiteral("\"\\\\u0001valor:(-?[0-9]+(?:\\.[0-9]+)?)\""));

QJsonValue jsonValue(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QJsonValue::Null;
    // This is checked before the switch because Money is a user type whose id no case covers.
    if (value.metaType() == QMetaType::fromType<Money>())
        return kAmountMark + value.value<Money>().toText();
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    default: return value.toString();
    }
}

QJsonObject jsonObject(const AnnexFields& fields)
{
    QJsonObject object;
    for (const AnnexField& field : fields.list())
        object.insert(field.name, jsonValue(field.value));
    return object;
}

QString bandName(AnnexRow::Band band)
{
    switch (band) {
    case AnnexRow::Band::GroupHeader: return QStringLiteral("groupHeader");
    case AnnexRow::Band::GroupFooter: return QStringLiteral("groupFooter");
    case AnnexRow::Band::Detail: break;
    }
    return QStringLiteral("detail");
}

} // namespace

QByteArray annexJson(const AnnexData& data)
{
    QJsonArray rows;
    for (const AnnexRow& row : data.rows) {
        QJsonObject object = jsonObject(row.fields);
        // These keys are inserted after the fields, so "band", "dataset" or "group" overwrite any
        // field with the same name.
        object.insert(QStringLiteral("band"), bandName(row.band));
        if (row.band == AnnexRow::Band::Detail)
            object.insert(QStringLiteral("dataset"), row.dataset);
        else
            object.insert(QStringLiteral("group"), row.group);
        rows.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("annex"), data.annex);
    root.insert(QStringLiteral("header"), jsonObject(data.header));
    root.insert(QStringLiteral("rows"), rows);
    root.insert(QStringLiteral("totals"), jsonObject(data.totals));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented))
        .replace(kMarkedAmount, QStringLiteral("\\1"))
        .toUtf8();
}

void writeAnnexJson(const AnnexData& data, const QString& path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(annexJson(data)) < 0 || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
}

} // namespace kvbzu
