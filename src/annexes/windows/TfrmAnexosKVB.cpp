/*
 * Annex selection window: the constructor lays out the month list, the annex rows and the signals,
 * and the first show fills the entity list. Month and entity changes are copied into selection_,
 * while the link fields are read only when selection() is called. A click on a row needs a month
 * and then shows the entry's notice or runs the action that setAction stored for that index.
 * Errors thrown by the action are reported here, and the row is marked as run either way.
 */
#include "annexes/windows/TfrmAnexosKVB.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexRegistry.h"
#include "annexes/AnnexStopped.h"
#include "shell/windows/TDMImg.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "ui_TfrmAnexosKVB.h"

#include <QPainter>

namespace kvbzu {

namespace {

// Zero-based list indexes of annexes II, III, XI and XIII, numbered the same way as in
// lstMunicipaisClick and setAction.
constexpr int kAnnexII = 1;
constexpr int kAnnexIII = 2;
constexpr int kAnnexXI = 10;
constexpr int kAnnexXIII = 12;

// The pictures of the list: the entries' icons by index, and the mark of
// an entry run since the window opened.
QPixmap entryIcon(int icon)
{
    // Icon index 2 gives Executar, 3 gives Ajuda, and every other value gives Imprimir.
    switch (icon) {
    case 2: return DMImg().Img16x16.pixmap(Glyph::Executar);
    case 3: return DMImg().Img16x16.pixmap(Glyph::Ajuda);
    default: return DMImg().Img16x16.pixmap(Glyph::Imprimir);
    }
}

// The state image left of the entry's icon, as the list draws them.
QIcon entryDecoration(int icon, bool marked)
{
    // The image is 34 by 16 pixels: the 16-pixel mark at x 0, a two-pixel gap, and the entry icon
    // at x 18. The transparent fill leaves the mark slot empty on unmarked rows, so every icon
    // stays in the same place.
    QPixmap both(34, 16);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    if (marked)
        painter.drawPixmap(0, 0, DMImg().Img16x16.pixmap(Glyph::Ok));
    painter.drawPixmap(18, 0, entryIcon(icon));
    return QIcon(both);
}

} // namespace

TfrmAnexosKVB::TfrmAnexosKVB(Tdm& dm, AnnexWindowServices services, QWidget* parent)
    : QWidget(parent), ui(new Ui::TfrmAnexosKVB), dm_(dm), services_(std::move(services)),
      marked_(kEntryCount, false)
{
    ui->setupUi(this);
    // The title bar has no minimise, maximise or close buttons.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    ui->CBMES->setPlaceholderText(QStringLiteral(" <Escolha o Mês>"));
    ui->CBMES->addItems(AnnexSelection::monthEntries());
    // Index -1 leaves no month chosen and shows the placeholder until the user picks one.
    ui->CBMES->setCurrentIndex(-1);
    ui->BitBtn2->setIcon(DMImg().Img16x16.icon(Glyph::Pesquisar));
    ui->lstMunicipais->setColumnWidth(0, 120);
    ui->lstMunicipais->setColumnWidth(1, 500);
    // fillList needs annexEntries() to hold at least kEntryCount entries, since paintEntry indexes
    // the rows and the entries by the same number.
    fillList();

    connect(ui->CBMES, &QComboBox::currentIndexChanged, this, [this] { CBMESChange(); });
    connect(ui->cboEnt, &QComboBox::currentIndexChanged, this, [this] { cboEntChange(); });
    connect(ui->BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ui->btnConferencia, &QPushButton::clicked, this, [this] { btnConferenciaClick(); });
    // The button is visible only when a checkMonth service was given.
    ui->btnConferencia->setVisible(static_cast<bool>(services_.checkMonth));
    connect(ui->lstMunicipais, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // indexOfTopLevelItem gives -1 for an item that is not a top-level row, and
        // lstMunicipaisClick ignores that value.
        lstMunicipaisClick(ui->lstMunicipais->indexOfTopLevelItem(item));
    });
}

TfrmAnexosKVB::~TfrmAnexosKVB() = default;

void TfrmAnexosKVB::fillList()
{
    for (const AnnexEntry& entry : annexEntries())
        new QTreeWidgetItem(ui->lstMunicipais, {entry.caption, entry.description});
    for (int i = 0; i < kEntryCount; ++i)
        paintEntry(i);
}

void TfrmAnexosKVB::paintEntry(int index)
{
    ui->lstMunicipais->topLevelItem(index)->setIcon(0, entryDecoration(annexEntries().at(index).icon,
                                                                       marked_[std::size_t(index)]));
}

void TfrmAnexosKVB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmAnexosKVB::FormShow()
{
    // The blocker keeps clear() and addItem from calling cboEntChange; the entity is chosen
    // explicitly below, once the list is complete.
    QSignalBlocker block(ui->cboEnt);
    ui->cboEnt->clear();
    ui->cboEnt->addItem(AnnexSelection::kConsolidatedEntry);
    try {
        Rows q = dm_.read(QStringLiteral("select * from tabempresa order by empresa ascending"));
        while (q.next())
            ui->cboEnt->addItem(
                AnnexSelection::entityEntry(q.value(QStringLiteral("EMPRESA")).toInt(),
                                            q.value(QStringLiteral("NOME")).toString()));
    } catch (const Error& e) {
        // When the entity query fails, the error is shown and the list keeps the consolidated
        // entry plus any rows read before the failure.
        dm_.messages().error(userMessage(e));
    }
    ui->cboEnt->setCurrentIndex(0);
    selection_.chooseEntity(AnnexSelection::kConsolidatedEntry);
}

void TfrmAnexosKVB::setAction(int index, AnnexAction action)
{
    // A second call for the same index replaces the earlier action.
    actions_[index] = std::move(action);
}

void TfrmAnexosKVB::CBMESChange()
{
    // currentIndex 0 is January, so the month is index + 1; with no month picked the index is -1
    // and 0 is passed. The resulting period also depends on dm_.MEXER.
    const AnnexSelection period = AnnexSelection::forMonth(ui->CBMES->currentIndex() + 1, dm_.MEXER);
    // Only the period fields are copied, so the entity already held in selection_ is kept.
    selection_.month = period.month;
    selection_.fiscalYear = period.fiscalYear;
    selection_.monthEntry = period.monthEntry;
    selection_.DtIni = period.DtIni;
    selection_.DtFim = period.DtFim;
    selection_.sDtIni = period.sDtIni;
    selection_.sDtFim = period.sDtFim;
}

void TfrmAnexosKVB::cboEntChange()
{
    // The index is -1 while the combo is cleared, and the selection then keeps its previous
    // entity.
    if (ui->cboEnt->currentIndex() >= 0)
        selection_.chooseEntity(ui->cboEnt->currentText());
}

void TfrmAnexosKVB::btnConferenciaClick()
{
    const AnnexSelection chosen = selection();
    if (services_.checkMonth)
        services_.checkMonth(this, chosen.month, chosen.CodEmp.toInt());
}

void TfrmAnexosKVB::BitBtn2Click()
{
    if (!services_.pickLink)
        return;
    // An empty result, from a search left without confirming, leaves both fields unchanged.
    if (const auto link = services_.pickLink(this)) {
        ui->VGRUPO->setText(link->first);
        ui->VCODIGO->setText(link->second);
    }
}

AnnexSelection TfrmAnexosKVB::selection() const
{
    AnnexSelection current = selection_;
    // The link fields are taken at call time instead of being tracked through signals.
    current.VGRUPO = ui->VGRUPO->text();
    current.VCODIGO = ui->VCODIGO->text();
    return current;
}

void TfrmAnexosKVB::lstMunicipaisClick(int index)
{
    if (index < 0 || index >= kEntryCount)
        return;
    // Without a month nothing runs, and the row is not marked.
    if (!selection_.hasMonth()) {
        dm_.messages().information(QStringLiteral("Atenção"), QStringLiteral("Escolha o Mês de Referência !"));
        ui->CBMES->setFocus();
        return;
    }
    // GVin is hidden first so that the show in runEntry applies only to the entry being run.
    ui->GVin->hide();
    try {
        runEntry(index);
    } catch (const AnnexStopped& stopped) {
        dm_.messages().show(stopped.userMessage());
    } catch (const Error& e) {
        dm_.messages().error(e.message());
    }
    // The row is marked even when the action threw, since the marking comes after both catch
    // blocks.
    marked_[std::size_t(index)] = true;
    paintEntry(index);
}

void TfrmAnexosKVB::runEntry(int index)
{
    const AnnexEntry& entry = annexEntries().at(index);
    // The link filter stays hidden after the stock flow and the two entries
    // that only inform.
    if (index != kAnnexII && index != kAnnexXI && index != kAnnexXIII)
        ui->GVin->show();
    // An entry with a notice only shows the notice; its action, if one was set, never runs.
    if (entry.notice) {
        dm_.messages().show(*entry.notice);
        return;
    }
    // When annex III runs for any entity other than the first combo entry (the consolidated one)
    // and the client's mexer value is below 2007, a warning appears first, and the action still
    // runs.
    if (index == kAnnexIII && ui->cboEnt->currentIndex() > 0 && AnnexClient::read(dm_).mexer.toInt() < 2007)
        dm_.messages().warning(QStringLiteral("Atenção"), QStringLiteral("Este Anexo será Emitido apenas Consolidado!"));
    // An index with no action set does nothing beyond the steps above.
    if (const auto action = actions_.find(index); action != actions_.end())
        action->second(*this);
}

QComboBox* TfrmAnexosKVB::CBMES() const { return ui->CBMES; }
QComboBox* TfrmAnexosKVB::cboEnt() const { return ui->cboEnt; }
QLineEdit* TfrmAnexosKVB::VGRUPO() const { return ui->VGRUPO; }
QLineEdit* TfrmAnexosKVB::VCODIGO() const { return ui->VCODIGO; }
QGroupBox* TfrmAnexosKVB::GVin() const { return ui->GVin; }
QTreeWidget* TfrmAnexosKVB::lstMunicipais() const { return ui->lstMunicipais; }

bool TfrmAnexosKVB::isMarked(int index) const
{
    // at() throws std::out_of_range for an index outside 0 to 12.
    return marked_.at(std::size_t(index));
}

} // namespace kvbzu
