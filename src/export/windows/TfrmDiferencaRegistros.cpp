/*
 * Lists the record changes of one file between two runs in a tree, with one top-level row per
 * change, in the order of file.records. Changed records get one child row per changed field, with
 * before and after values split by the file's layout. Selecting a row or double clicking it hands
 * the change to the viewer callback, when one is set.
 */
#include "export/windows/TfrmDiferencaRegistros.h"

#include "ui_TfrmDiferencaRegistros.h"

#include "export/files/ExportFileLayouts.h"

#include <QFontDatabase>
#include <QHeaderView>

namespace kvbzu {

namespace {

// Tree column indices; the constructor fills the first two through the item's string list and sets
// the rest by index.
enum Column { ColSituacao, ColLinha, ColCampo, ColAntes, ColDepois };

QString lineText(const RecordChange& change)
{
    switch (change.kind) {
    case RecordChange::Kind::Added: return QString::number(change.newLine);
    case RecordChange::Kind::Removed: return QString::number(change.oldLine);
    case RecordChange::Kind::Changed:
        // A changed record whose line moved shows both lines, for example "4 → 6".
        return change.oldLine == change.newLine ? QString::number(change.newLine)
                                                : QStringLiteral("%1 → %2").arg(change.oldLine).arg(change.newLine);
    }
    return QString();
}

QString kindText(RecordChange::Kind kind)
{
    switch (kind) {
    case RecordChange::Kind::Added: return QStringLiteral("incluído");
    case RecordChange::Kind::Removed: return QStringLiteral("excluído");
    case RecordChange::Kind::Changed: return QStringLiteral("alterado");
    }
    return QString();
}

} // namespace

TfrmDiferencaRegistros::TfrmDiferencaRegistros(const RunComparison& runs, const FileComparison& file,
                                               FieldsViewer viewFields, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDiferencaRegistros>()), changes_(file.records),
      viewFields_(std::move(viewFields))
{
    ui->setupUi(this);
    ui->lblTitulo->setText(QStringLiteral("%1 – geração %2 → geração %3: %4 incluído(s), %5 excluído(s), %6 alterado(s)")
                               .arg(file.name)
                               .arg(runs.older.number)
                               .arg(runs.newer.number)
                               .arg(file.added)
                               .arg(file.removed)
                               .arg(file.changed));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const RecordLayout& layout = exportFileLayout(file.number);
    for (const RecordChange& change : changes_) {
        auto* item = new QTreeWidgetItem(ui->lstRegistros, {kindText(change.kind), lineText(change)});
        // Added and removed records show their whole text in the before and after columns, with no
        // field rows.
        if (change.kind != RecordChange::Kind::Changed) {
            item->setText(ColAntes, change.oldRecord);
            item->setText(ColDepois, change.newRecord);
            item->setFont(ColAntes, fixed);
            item->setFont(ColDepois, fixed);
            continue;
        }
        // split() gives one value per layout field in layout order, so index i addresses the
        // layout fields and both split lists alike.
        const QStringList before = layout.split(change.oldRecord);
        const QStringList after = layout.split(change.newRecord);
        for (std::size_t i = 0; i < layout.fields().size(); ++i) {
            const FieldLayout& field = layout.fields()[i];
            // Only fields whose number is in changedFields get a child row.
            if (!change.changedFields.contains(field.number))
                continue;
            auto* fieldItem = new QTreeWidgetItem(
                item, {QString(), QString(),
                       QStringLiteral("%1 %2 (%3-%4)")
                           .arg(field.number)
                           .arg(QString::fromUtf8(field.name))
                           .arg(field.first)
                           .arg(field.last),
                       before.at(static_cast<qsizetype>(i)), after.at(static_cast<qsizetype>(i))});
            fieldItem->setFont(ColAntes, fixed);
            fieldItem->setFont(ColDepois, fixed);
        }
    }
    ui->lstRegistros->expandAll();
    ui->lstRegistros->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->btnVerCampos->setEnabled(false);
    // The button is hidden when no viewer was given, and enabled only while a row is selected.
    ui->btnVerCampos->setVisible(static_cast<bool>(viewFields_));
    connect(ui->lstRegistros, &QTreeWidget::currentItemChanged, this,
            [this] { ui->btnVerCampos->setEnabled(selectedChange() != nullptr); });
    connect(ui->lstRegistros, &QTreeWidget::itemDoubleClicked, this, [this] { btnVerCamposClick(); });
    connect(ui->btnVerCampos, &QPushButton::clicked, this, [this] { btnVerCamposClick(); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmDiferencaRegistros::~TfrmDiferencaRegistros() = default;

const RecordChange* TfrmDiferencaRegistros::selectedChange() const
{
    QTreeWidgetItem* item = ui->lstRegistros->currentItem();
    // A field row stands for its parent record, so the top-level index is used.
    if (item && item->parent())
        item = item->parent();
    const int row = item ? ui->lstRegistros->indexOfTopLevelItem(item) : -1;
    // No current item gives row -1, and the index check turns it into nullptr.
    return row >= 0 && row < changes_.size() ? &changes_.at(row) : nullptr;
}

void TfrmDiferencaRegistros::btnVerCamposClick()
{
    if (const RecordChange* change = selectedChange(); change && viewFields_)
        viewFields_(this, *change);
}

} // namespace kvbzu
