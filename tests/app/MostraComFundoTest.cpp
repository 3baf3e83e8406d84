/*
 * Tests MostraComFundo, which shows a window modally over a backdrop and returns its result.
 * Nested calls each take one more backdrop, and a sixth nested level finds none, returns
 * kModalNone and never shows its window. Accepted maps to kModalOk, Rejected to kModalCancel, and
 * other codes pass through unchanged. The backdrop must cover the primary screen's available
 * geometry. ProbeDialog drives every case: once shown, it runs its action from the event loop and
 * closes itself with a fixed result. Each test holds a watchdog, so a window left open fails the
 * test instead of hanging it.
 */
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TFrmFundo.h"
#include "app/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace kvbzu;

namespace {

// A modal window that, once shown, runs its action and ends with `result`.
class ProbeDialog : public QDialog {
public:
    ProbeDialog(std::function<void()> onShown, int result) : onShown_(std::move(onShown)), result_(result) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // A zero-delay timer runs the action after the show event returns, from inside the modal
        // loop, where a nested modal call can start.
        QTimer::singleShot(0, this, [this] {
            if (onShown_)
                onShown_();
            done(result_);
        });
    }

private:
    std::function<void()> onShown_;
    int result_;
};

// Presents a probe at nesting `level`; the probe presents the next level up
// to `deepest`, and records the backdrops in use while each probe is shown
// and the result the next level returned.
int presentNested(int level, int deepest, std::vector<int>& inUse, std::vector<int>& innerResults)
{
    ProbeDialog probe(
        [&, level] {
            // Each level records a count before and after its inner level. With deepest 2 this
            // gives 1, then 2 and 2 from level 2, then 1.
            inUse.push_back(backdropsInUse());
            if (level < deepest)
                innerResults.push_back(presentNested(level + 1, deepest, inUse, innerResults));
            inUse.push_back(backdropsInUse());
        },
        kModalOk);
    // The probe lives until this call returns, so the references its action captured stay valid.
    return MostraComFundo(probe);
}

TEST(MostraComFundoTest, EachNestedWindowTakesTheNextBackdrop)
{
    test::ModalWatchdog watchdog;
    std::vector<int> inUse;
    std::vector<int> innerResults;
    EXPECT_EQ(presentNested(1, 2, inUse, innerResults), kModalOk);
    // Level 1 shown over one backdrop, level 2 over two, back to one after it closed.
    EXPECT_EQ(inUse, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(innerResults, std::vector<int>{kModalOk});
    EXPECT_EQ(backdropsInUse(), 0);
}

TEST(MostraComFundoTest, SixthLevelFindsNoBackdropAndReturnsZero)
{
    test::ModalWatchdog watchdog;
    std::vector<int> inUse;
    std::vector<int> innerResults;
    bool sixthShown = false;
    ProbeDialog sixth([&] { sixthShown = true; }, kModalOk);
    std::function<int(int)> present = [&](int level) {
        ProbeDialog probe(
            [&, level] { innerResults.push_back(level < 5 ? present(level + 1) : MostraComFundo(sixth)); }, kModalOk);
        return MostraComFundo(probe);
    };
    EXPECT_EQ(present(1), kModalOk);
    EXPECT_EQ(innerResults, (std::vector<int>{kModalNone, kModalOk, kModalOk, kModalOk, kModalOk}));
    EXPECT_FALSE(sixthShown);
    EXPECT_EQ(backdropsInUse(), 0);
}

TEST(MostraComFundoTest, ResultsOfTheWindowComeBackAndRejectIsCancel)
{
    test::ModalWatchdog watchdog;
    ProbeDialog accepted(nullptr, QDialog::Accepted);
    ProbeDialog rejected(nullptr, QDialog::Rejected);
    ProbeDialog other(nullptr, 6);
    EXPECT_EQ(MostraComFundo(accepted), kModalOk);
    EXPECT_EQ(MostraComFundo(rejected), kModalCancel);
    EXPECT_EQ(MostraComFundo(other), 6);
}

TEST(MostraComFundoTest, BackdropIsTranslucentGreyOverTheWorkArea)
{
    test::ModalWatchdog watchdog;
    QRect covered;
    double opacity = 0;
    QColor colour;
    QWidget owner;
    ProbeDialog probe(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* backdrop = qobject_cast<TFrmFundo*>(top); backdrop && backdrop->isVisible()) {
                    covered = backdrop->geometry();
                    opacity = backdrop->windowOpacity();
                    colour = backdrop->palette().color(QPalette::Window);
                }
            }
        },
        kModalOk);
    // Keeps its own window flags so it stays a top-level window while parented. The last check
    // shows it is handed back to owner afterwards.
    probe.setParent(&owner, probe.windowFlags());
    MostraComFundo(probe);
    EXPECT_EQ(covered, QGuiApplication::primaryScreen()->availableGeometry());
    // The expected opacity is 200/255, with a 0.01 tolerance.
    EXPECT_NEAR(opacity, 200.0 / 255.0, 0.01);
    EXPECT_EQ(colour, QColor(83, 83, 83));
    EXPECT_EQ(probe.parentWidget(), &owner); // given back to its owner
}

} // namespace
