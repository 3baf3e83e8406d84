#include "annexes/AnnexWindowFixture.h"
#include "shell/windows/Tfrmaguarde.h"
#include "support/SlowStatement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

Tfrmaguarde* visibleWaitWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* wait = qobject_cast<Tfrmaguarde*>(top); wait && wait->isVisible())
            return wait;
    return nullptr;
}

// Annex XII on a database whose remains-to-pay procedure counts for tens of
// seconds: the wait window names the annex and offers "Cancelar"; while
// the annex runs the selection window still handles its events; after
// "Cancelar" the click returns at once, with no preview and no message.
TEST(AnnexCancelTest, CancelReturnsToTheSelectionWindowWithNothingShown)
{
    test::TestDatabase db;
    test::makeRemainsToPaySlow(db);
    test::AnnexRun run(db);
    test::RecordingSelection selection(run.dm);
    selection.window->show();

    QString activity;
    bool responsive = false;
    QElapsedTimer sinceCancel;
    QTimer::singleShot(1000, [&] {
        Tfrmaguarde* wait = visibleWaitWindow();
        ASSERT_NE(wait, nullptr);
        activity = wait->findChild<QLabel*>(QStringLiteral("lblAtividade"))->text();
        // The selection window moves and repaints while the annex runs.
        const QPoint moved = selection.window->pos() + QPoint(7, 5);
        selection.window->move(moved);
        selection.window->repaint();
        responsive = selection.window->pos() == moved;
        sinceCancel.start();
        wait->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
    });
    selection.window->lstMunicipaisClick(11);

    EXPECT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 5000);
    EXPECT_EQ(activity, QStringLiteral("ANEXO XII - Relação de Restos a Pagar"));
    EXPECT_TRUE(responsive);
    EXPECT_EQ(visibleWaitWindow(), nullptr);
    EXPECT_TRUE(selection.previews.empty());
    // Only the annex's own question was shown: no error about the stop.
    ASSERT_EQ(run.messages.shown().size(), 1u);
    EXPECT_EQ(run.messages.shown().front().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(selection.window->isVisible());
}

} // namespace
