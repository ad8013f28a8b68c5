// The fader board page of the virtual transmitter form: the 24 fader groups
// by their naming and placement rules, their ranges and starting values, the
// rows' creation order and the row tools.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "extremespinbox.h"
#include "fonts.h"
#include "guitestmain.h"
#include "vtxformtest.h"

// Checks the fader board page of a freshly built VtxForm against fixed numbers: widget names,
// parents, geometry, ranges, starting values and the order children are created in. Each slot
// builds its own form and looks widgets up by object name through Find and ChildWidgetNames. Group
// widgets are named row plus "Fader" plus index (topFader3), and their children row plus index
// plus role (top3Slider). The data slots feed one row per group or per fader row into the slot
// that follows them. The last slots show the form and, for the page as a whole, require that no Qt
// warning is raised.
class TestVtxFormFaderBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageChildren();
    void groups_data();
    void groups();
    void onlyTheFirstFaderChases();
    void groupsNeverOverlap();
    void rowCreationOrder_data();
    void rowCreationOrder();
    void rowTools_data();
    void rowTools();
    void stepSliders_data();
    void stepSliders();
    void nameEditKeepsTwentyCharacters();
    void pageShowsWithoutWarnings();
};

// QtTest runs initTestCase once before every other slot, so these font helpers apply to each form
// built later in the file.
void TestVtxFormFaderBoard::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
}

void TestVtxFormFaderBoard::pageChildren()
{
    VtxForm form;
    // ChildWidgetNames gives creation order, not screen order, so the bottom row is listed before
    // the top row; the geometry checks below pin the vertical order separately.
    QCOMPARE(ChildWidgetNames(form.ui.faderBoardTab),
             (QStringList{"bottomFaderRow", "topFaderRow", "defaultChannelsButton"}));
    // QRect::bottom() is y + height - 1, so the strict comparison lets the next widget start on
    // the very next pixel row but forbids any shared row.
    QVERIFY(form.ui.topFaderRow->geometry().bottom() < form.ui.bottomFaderRow->y());
    QVERIFY(form.ui.bottomFaderRow->geometry().bottom() < form.ui.defaultChannelsButton->y());
    QCOMPARE(form.ui.defaultChannelsButton->text(), QStringLiteral("Reset to Addresses 1-24"));
}

void TestVtxFormFaderBoard::groups_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("address");

    // Yields 24 rows: top n gets address n + 1 and bottom n gets n + 13, so bottom 0 is 13 and
    // bottom 11 is 24, together the addresses 1-24.
    for (int n = 0; n < 12; ++n) {
        QTest::addRow("top %d", n) << "top" << n << n + 1;
        QTest::addRow("bottom %d", n) << "bottom" << n << n + 13;
    }
}

void TestVtxFormFaderBoard::groups()
{
    QFETCH(QString, row);
    QFETCH(int, n);
    QFETCH(int, address);

    VtxForm form;
    const QString prefix = row + QString::number(n);
    // The group name puts the index after "Fader" (topFader3), while its children put it straight
    // after the row (top3Slider, built from prefix).
    QWidget *group = form.Find(row + "Fader" + QString::number(n));
    QVERIFY(group);
    QCOMPARE(group->parentWidget(), form.Find(row + "FaderRow"));
    // A pitch of 62 with a width of 56 leaves a 6-pixel gap: group 0 spans x 53-108, group 1
    // starts at 115, and group 11 starts at 53 + 682 = 735 and ends at 790.
    QCOMPARE(group->geometry(), QRect(53 + 62 * n, 25, 56, 192));
    // The ID selector with the group's own object name confines the style to the group widget and
    // keeps it from reaching the five children.
    QVERIFY(group->styleSheet().startsWith("QWidget#" + group->objectName() + "{"));

    // Five children, top to bottom in creation order.
    const QStringList children{prefix + "ChannelSpinBox", prefix + "Slider", prefix + "ValueSpinBox",
                               prefix + "ChaseCheckBox", prefix + "NameEdit"};
    QCOMPARE(ChildWidgetNames(group), children);
    // Compares each child with the one created after it, so creation order and top-to-bottom order
    // have to agree.
    for (int i = 1; i < children.size(); ++i)
        QVERIFY(form.Find(children.at(i - 1))->geometry().bottom() < form.Find(children.at(i))->y());

    auto *channel = form.Find<QSpinBox>(prefix + "ChannelSpinBox");
    // The address box has to be a plain QSpinBox and not the ExtremeSpinBox that the level box
    // below uses.
    QVERIFY(channel && !qobject_cast<ExtremeSpinBox *>(channel));
    QCOMPARE(channel->value(), address);
    // Out-of-range values are clamped to the ends: 0 becomes 1 and 600 becomes 512, giving an
    // address range of 1-512.
    channel->setValue(0);
    QCOMPARE(channel->value(), 1);
    channel->setValue(600);
    QCOMPARE(channel->value(), 512);
    QCOMPARE(channel->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);

    auto *slider = form.Find<QSlider>(prefix + "Slider");
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QVERIFY(!slider->invertedAppearance()); // 0 at the bottom
    QCOMPARE(slider->value(), 0);
    // 256 is clamped to 255, so the slider covers 0-255; at a tick interval of 16 that makes 16
    // tick steps.
    slider->setValue(256);
    QCOMPARE(slider->value(), 255);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(slider->tickInterval(), 16);

    auto *level = form.Find<ExtremeSpinBox>(prefix + "ValueSpinBox");
    QVERIFY(level);
    QCOMPARE(level->value(), 0);
    level->setValue(256);
    QCOMPARE(level->value(), 255);
    QCOMPARE(level->alignment(), channel->alignment());
    // The form does not link slider and box; the window's logic does.
    slider->setValue(17);
    QCOMPARE(level->value(), 255);

    auto *chase = form.Find<QCheckBox>(prefix + "ChaseCheckBox");
    QVERIFY(chase);
    QCOMPARE(chase->text(), QStringLiteral("Chase"));

    auto *name = form.Find<QLineEdit>(prefix + "NameEdit");
    QVERIFY(name);
    QCOMPARE(name->maxLength(), 20);
    QCOMPARE(name->placeholderText(), QStringLiteral("<name>"));
    QVERIFY(name->text().isEmpty());
}

void TestVtxFormFaderBoard::onlyTheFirstFaderChases()
{
    VtxForm form;
    QStringList checked;
    // The search covers the whole window, so a checked box anywhere other than top0 fails the
    // comparison.
    for (const QCheckBox *box : form.window.findChildren<QCheckBox *>()) {
        if (box->isChecked())
            checked.append(box->objectName());
    }
    QCOMPARE(checked, QStringList{"top0ChaseCheckBox"});
}

void TestVtxFormFaderBoard::groupsNeverOverlap()
{
    VtxForm form;
    for (QWidget *row : {form.ui.topFaderRow, form.ui.bottomFaderRow}) {
        QList<QRect> groups;
        // Only direct children are taken, so the widgets inside each group are left out; among the
        // row's own children, only the 12 groups have "Fader" in their names.
        for (QWidget *child : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->objectName().contains("Fader"))
                groups.append(child->geometry());
        }
        QCOMPARE(groups.size(), 12);
        // Each group has to fit inside its row and share no pixel with any other group, which
        // means 66 pairs per row.
        for (int i = 0; i < groups.size(); ++i) {
            QVERIFY(row->rect().contains(groups.at(i)));
            for (int j = i + 1; j < groups.size(); ++j)
                QVERIFY(!groups.at(i).intersects(groups.at(j)));
        }
    }
}

void TestVtxFormFaderBoard::rowCreationOrder_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("dmxCaption");
    QTest::addColumn<QStringList>("tools");

    // The two rows do not create their tools in the same order: top creates chase all before chase
    // none, bottom the reverse, and the labels fall in different places.
    QTest::newRow("top") << "top" << "label"
                         << QStringList{"topChaseAllButton", "topChaseNoneButton", "topFillIncPushButton",
                                        "topFillDecPushButton", "label_5", "label_10", "topIncDecSlider",
                                        "topIncDecLabel"};
    QTest::newRow("bottom") << "bottom" << "label_4"
                            << QStringList{"bottomChaseNoneButton", "bottomChaseAllButton",
                                           "bottomFillIncPushButton", "bottomFillDecPushButton", "label_8",
                                           "bottomIncDecSlider", "label_9", "bottomIncDecLabel"};
}

void TestVtxFormFaderBoard::rowCreationOrder()
{
    QFETCH(QString, row);
    QFETCH(QString, dmxCaption);
    QFETCH(QStringList, tools);

    VtxForm form;
    QStringList expected;
    // Groups 5 and 9 come before 4 and 8; the caption follows group 0.
    for (int n : {0, 1, 2, 3, 5, 4, 6, 7, 9, 8, 10, 11}) {
        expected.append(row + "Fader" + QString::number(n));
        if (n == 0)
            expected.append(dmxCaption);
    }
    expected += tools;
    QCOMPARE(ChildWidgetNames(form.Find(row + "FaderRow")), expected);

    // Qt's own order of the name edits follows creation, so 5 before 4.
    QStringList edits;
    // Follows the focus chain from group 0's name edit and records each of this row's name edits
    // once; the contains check skips repeats if the chain wraps round, and the loop ends when all
    // 12 are found.
    for (QWidget *w = form.Find(row + "0NameEdit"); edits.size() < 12; w = w->nextInFocusChain()) {
        if (w->objectName().startsWith(row) && w->objectName().endsWith("NameEdit")
            && !edits.contains(w->objectName()))
            edits.append(w->objectName());
    }
    // The swap in creation order shows up in tab order as well: edit 5 is reached before edit 4,
    // and edit 9 before edit 8.
    QVERIFY(edits.indexOf(row + "5NameEdit") < edits.indexOf(row + "4NameEdit"));
    QVERIFY(edits.indexOf(row + "9NameEdit") < edits.indexOf(row + "8NameEdit"));
}

void TestVtxFormFaderBoard::rowTools_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("top") << "top";
    QTest::newRow("bottom") << "bottom";
}

void TestVtxFormFaderBoard::rowTools()
{
    QFETCH(QString, row);

    VtxForm form;
    auto *all = form.Find<QPushButton>(row + "ChaseAllButton");
    auto *none = form.Find<QPushButton>(row + "ChaseNoneButton");
    auto *fillInc = form.Find<QPushButton>(row + "FillIncPushButton");
    auto *fillDec = form.Find<QPushButton>(row + "FillDecPushButton");
    QVERIFY(all && none && fillInc && fillDec);

    // Chase all above chase none, in the margin beside the chase flags.
    QVERIFY(all->y() < none->y());
    QCOMPARE(all->text(), QStringLiteral("\u279c"));
    // Both buttons carry the same glyph, so only their tooltips and positions tell them apart.
    QCOMPARE(none->text(), all->text());
    QCOMPARE(all->toolTip(), QStringLiteral("Chase all channels in this row."));
    QCOMPARE(none->toolTip(), QStringLiteral("Don't chase any channels in this row."));
    QWidget *group0 = form.Find(row + "Fader0");
    QVERIFY(all->geometry().right() < group0->x());
    QWidget *chaseFlag = form.Find(row + "0ChaseCheckBox");
    // The chase flag lies inside the group, so its origin is mapped into the buttons' parent to
    // bring both into one coordinate system.
    const int flagY = chaseFlag->mapTo(all->parentWidget(), QPoint(0, 0)).y();
    // Holds when the span from the chase-all button's top to the chase-none button's bottom
    // overlaps the flag's vertical span.
    QVERIFY(all->y() <= flagY + chaseFlag->height() && none->geometry().bottom() >= flagY);

    // The fill buttons sit over groups 0-1 and 10-11.
    QCOMPARE(fillInc->text(), QStringLiteral("Fill Addresses \u25ba"));
    QCOMPARE(fillDec->text(), QStringLiteral("\u25c4 Fill Addresses"));
    // With group 0 at x 53 and group 1 ending at 170, the fill-increment button has to lie within
    // x 53-170.
    QVERIFY(fillInc->x() >= group0->x() && fillInc->geometry().right() <= form.Find(row + "Fader1")->geometry().right());
    QVERIFY(fillDec->x() >= form.Find(row + "Fader10")->x()
            && fillDec->geometry().right() <= form.Find(row + "Fader11")->geometry().right());
    QVERIFY(fillInc->geometry().bottom() < group0->y());

    auto *step = form.Find<QLabel>(row + "IncDecLabel");
    QVERIFY(step);
    QCOMPARE(step->alignment(), Qt::AlignCenter);
    QVERIFY(step->text().isEmpty());
}

void TestVtxFormFaderBoard::stepSliders_data()
{
    // Reuses the top and bottom rows of rowTools.
    rowTools_data();
}

void TestVtxFormFaderBoard::stepSliders()
{
    QFETCH(QString, row);

    VtxForm form;
    auto *slider = form.Find<QSlider>(row + "IncDecSlider");
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->value(), 1);
    QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
    // The step slider's range is 1-6: 0 is clamped up to 1 and 7 down to 6.
    slider->setValue(0);
    QCOMPARE(slider->value(), 1);
    slider->setValue(7);
    QCOMPARE(slider->value(), 6);
}

void TestVtxFormFaderBoard::nameEditKeepsTwentyCharacters()
{
    VtxForm form;
    QVERIFY(form.Show(form.ui.bottom11NameEdit));
    QLineEdit *edit = form.ui.bottom11NameEdit;
    // Sends 26 letters; a maxLength of 20 keeps only the first 20, a through t.
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(edit->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

void TestVtxFormFaderBoard::pageShowsWithoutWarnings()
{
    // The guard spans the form's whole life; the inner scope destroys the form before Messages()
    // is read, so warnings raised during destruction count as well.
    WarningGuard guard;
    {
        VtxForm form;
        QVERIFY(form.Show(form.ui.faderBoardTab));
        QCOMPARE(form.ui.vtxControlTabWidget->currentIndex(), 0);
        QVERIFY(form.ui.top11NameEdit->isVisible());
        QVERIFY(!form.window.grab().isNull());
    }
    QCOMPARE(guard.Messages(), QStringList());
}

BRENNICK_GUI_TEST_MAIN(TestVtxFormFaderBoard)
#include "tst_vtxform_faderboard.moc"
