/*
 * Fills the result dialog from the report it owns. fill adds one bold top line per check, coloured
 * by status, with a child line under it for each difference. Every line stores its result's index
 * under kCheckRole. showCheck runs on each change of the current line, uses that index to find the
 * result, and shows what the check compares, why it did not run and where to correct it. Imprimir
 * passes the owned report to the print callback.
 */
#include "audit/windows/TfrmConferenciaMes.h"

#include "ui_TfrmConferenciaMes.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>

namespace kvbzu {

namespace {

// Marks of a check's result, as the export's status list colours its files.
const QColor kDifferences(200, 40, 40);
const QColor kNotRun(150, 110, 0);
const QColor kConsistent(20, 120, 40);

// Column order of lstConferencias: where to look, result, first amount, second amount, difference.
constexpr int kPlace = 0;
constexpr int kResult = 1;
constexpr int kFirst = 2;
constexpr int kSecond = 3;
constexpr int kDifference = 4;

// The index of a check's result in the report, kept on its line.
constexpr int kCheckRole = Qt::UserRole;

// NotRun breaks out to the shared return, so any status other than Consistent and Differences also
// gets the not-run colour.
QColor resultColour(const AuditCheckResult& result)
{
    switch (result.status) {
    case AuditCheckResult::Status::Consistent:
        return kConsistent;
    case AuditCheckResult::Status::Differences:
        return kDifferences;
    case AuditCheckResult::Status::NotRun:
        break;
    }
    return kNotRun;
}

} // namespace

TfrmConferenciaMes::TfrmConferenciaMes(AuditReport report, Print print, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmConferenciaMes>()), report_(std::move(report)),
      print_(std::move(print))
{
    ui->setupUi(this);
    ui->lblTitulo->setText(QStringLiteral("Conferência do Mês ") + report_.heading());
    // The three amount columns align right in the header, as fill aligns their cells.
    for (const int column : {kFirst, kSecond, kDifference})
        ui->lstConferencias->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // Only the first column stretches; the other four keep 130 pixels each.
    ui->lstConferencias->header()->setStretchLastSection(false);
    ui->lstConferencias->header()->setSectionResizeMode(kPlace, QHeaderView::Stretch);
    for (const int column : {kResult, kFirst, kSecond, kDifference})
        ui->lstConferencias->setColumnWidth(column, 130);
    // fill runs before currentItemChanged is connected, so its own selection reaches showCheck
    // only through fill's direct call.
    fill();
    connect(ui->lstConferencias, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showCheck(item); });
    connect(ui->btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(ui->btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    // Imprimir is enabled only when a print callback was given.
    ui->btnImprimir->setEnabled(static_cast<bool>(print_));
}

TfrmConferenciaMes::~TfrmConferenciaMes() = default;

void TfrmConferenciaMes::fill()
{
    QTreeWidgetItem* firstFound = nullptr;
    for (qsizetype i = 0; i < report_.results.size(); ++i) {
        const AuditCheckResult& result = report_.results.at(i);
        // result.check is used without a null test, so every result in the report must point at
        // its check.
        const AuditCheck& check = *result.check;
        auto* line = new QTreeWidgetItem(ui->lstConferencias);
        // The result's index goes on the check's line and on each child line, so selecting a
        // difference shows its check's text too.
        line->setData(kPlace, kCheckRole, int(i));
        line->setText(kPlace, check.name);
        line->setText(kResult, result.summary());
        line->setForeground(kResult, QBrush(resultColour(result)));
        QFont bold = line->font(kPlace);
        bold.setBold(true);
        line->setFont(kPlace, bold);
        // Only a check with differences shows a total: the second column reads "Total" and the
        // difference column holds the sum.
        if (result.status == AuditCheckResult::Status::Differences) {
            line->setText(kSecond, QStringLiteral("Total"));
            line->setText(kDifference, auditMoney(result.total()));
            line->setFont(kDifference, bold);
        }
        for (const AuditDifference& difference : result.differences) {
            auto* item = new QTreeWidgetItem(line);
            item->setData(kPlace, kCheckRole, int(i));
            item->setText(kPlace, difference.place);
            item->setToolTip(kPlace, difference.place);
            item->setText(kFirst, check.firstLabel + u' ' + auditMoney(difference.first));
            item->setText(kSecond, check.secondLabel + u' ' + auditMoney(difference.second));
            item->setText(kDifference, auditMoney(difference.difference()));
        }
        // Alignment is set after the children exist, so every difference line gets it as well.
        for (const int column : {kFirst, kSecond, kDifference}) {
            line->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            for (int c = 0; c < line->childCount(); ++c)
                line->child(c)->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        line->setExpanded(true);
        // The first check that had differences or was not run becomes the current line; when every
        // check is consistent, the first line is used.
        if (!firstFound && result.status != AuditCheckResult::Status::Consistent)
            firstFound = line;
    }

    // Differences take precedence over not-run checks: 3 differences and one check not run still
    // read "3 diferença(s) encontrada(s).".
    const int count = report_.differenceCount();
    if (count > 0)
        ui->lblResultado->setText(QStringLiteral("%1 diferença(s) encontrada(s).").arg(count));
    else if (report_.anyNotRun())
        ui->lblResultado->setText(QStringLiteral("Nenhuma diferença, mas há conferências não executadas."));
    else
        ui->lblResultado->setText(QStringLiteral("O mês está consistente."));
    ui->lstConferencias->setCurrentItem(firstFound ? firstFound : ui->lstConferencias->topLevelItem(0));
    // Called directly because the signal is not connected yet; with no results the list is empty,
    // topLevelItem(0) is null, and showCheck clears both labels.
    showCheck(ui->lstConferencias->currentItem());
}

void TfrmConferenciaMes::showCheck(QTreeWidgetItem* item)
{
    if (!item) {
        ui->lblCompara->clear();
        ui->lblCorrigir->clear();
        return;
    }
    // The index stored by fill maps the line back to its result in report_.
    const AuditCheckResult& result = report_.results.at(item->data(kPlace, kCheckRole).toInt());
    QString compares = QStringLiteral("Compara: ") + result.check->compares;
    if (result.status == AuditCheckResult::Status::NotRun)
        compares += QStringLiteral("\nNão executada: ") + result.reason;
    ui->lblCompara->setText(compares);
    // The advice shows only when the check found differences; a consistent check, or one that did
    // not run and has none, leaves the label blank.
    ui->lblCorrigir->setText(result.differences.isEmpty() ? QString()
                                                          : QStringLiteral("Onde corrigir: ") + result.check->advice);
}

void TfrmConferenciaMes::btnImprimirClick()
{
    // Public so it can be called without the button; with no callback it does nothing.
    if (print_)
        print_(this, report_);
}

} // namespace kvbzu
