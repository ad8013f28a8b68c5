// The transmitter's two sets of style sheets: the day set carries the rules
// of the form's own sheets (only blanks, line breaks and comments differ), the
// two sets style the same widgets, and both parse without a Qt warning.

#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>

#include "fonts.h"
#include "guitestmain.h"
#include "vtxformtest.h"
#include "vtxthemesheets.h"

namespace {

// Blanks, line breaks and comments carry no rule.
QString Rules(QString sheet)
{
    // The lazy match removes each comment on its own, and the option lets one comment span lines;
    // a greedy match would also delete the rules between two comments.
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    // Every whitespace character goes, so two sheets compare equal exactly when their rule text
    // matches.
    sheet.remove(QRegularExpression(QStringLiteral("\\s")));
    return sheet;
}

} // namespace

// Checks the transmitter's day and night sheet sets against the form and against each other; each
// slot builds its own form or reads the sheet functions directly, so no state passes between them.
class TestVtxThemeSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void daySheetsAreTheFormSheets();
    void bothSetsStyleTheSameWidgets();
    void barColoursCycle_data();
    void barColoursCycle();
    void bothThemesApplyWithoutWarnings_data();
    void bothThemesApplyWithoutWarnings();
};

void TestVtxThemeSheets::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
}

// Each of the 39 day entries must name a widget on the form whose own sheet is non-empty and has
// the same rules once blanks and comments are stripped.
void TestVtxThemeSheets::daySheetsAreTheFormSheets()
{
    VtxForm form;
    const auto sheets = VtxThemeSheets::WidgetSheets(false);
    QCOMPARE(sheets.size(), 39);
    for (const auto &entry : sheets) {
        QWidget *widget = form.Find(entry.first);
        QVERIFY2(widget, qPrintable(entry.first));
        QVERIFY2(!widget->styleSheet().isEmpty(), qPrintable(entry.first));
        QVERIFY2(Rules(entry.second) == Rules(widget->styleSheet()),
                 qPrintable(entry.first + ":\n" + entry.second + "\n" + widget->styleSheet()));
    }
    // The form never sets the dialog's own sheet.
    QVERIFY(form.window.styleSheet().isEmpty());
}

void TestVtxThemeSheets::bothSetsStyleTheSameWidgets()
{
    const auto night = VtxThemeSheets::WidgetSheets(true);
    const auto day = VtxThemeSheets::WidgetSheets(false);
    QCOMPARE(night.size(), day.size());
    QSet<QString> names;
    // The two lists pair by index: each position names the same widget in both, with a different
    // sheet for each theme.
    for (int i = 0; i < night.size(); ++i) {
        QCOMPARE(night.at(i).first, day.at(i).first);
        QVERIFY(night.at(i).second != day.at(i).second);
        names.insert(night.at(i).first);
    }
    // Set and list sizes are equal only if no widget appears twice.
    QCOMPARE(names.size(), night.size());
    QVERIFY(VtxThemeSheets::DialogSheet(true) != VtxThemeSheets::DialogSheet(false));
}

void TestVtxThemeSheets::barColoursCycle_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("sameAs");
    // The bar index modulo 3 picks the colour: 511 = 3·170 + 1 matches bar 1, and 302 = 3·100 + 2
    // matches bar 2.
    QTest::newRow("003") << 3 << 0;
    QTest::newRow("511") << 511 << 1;
    QTest::newRow("302") << 302 << 2;
}

void TestVtxThemeSheets::barColoursCycle()
{
    QFETCH(int, bar);
    QFETCH(int, sameAs);
    for (bool night : {false, true}) {
        QCOMPARE(VtxThemeSheets::BarSheet(bar, night), VtxThemeSheets::BarSheet(sameAs, night));
        // (sameAs + 1) % 3 is a different residue, so for bar 511 this compares it against bar 2.
        QVERIFY(VtxThemeSheets::BarSheet(bar, night) != VtxThemeSheets::BarSheet((sameAs + 1) % 3, night));
    }
    QVERIFY(VtxThemeSheets::BarSheet(bar, true) != VtxThemeSheets::BarSheet(bar, false));
}

void TestVtxThemeSheets::bothThemesApplyWithoutWarnings_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

void TestVtxThemeSheets::bothThemesApplyWithoutWarnings()
{
    QFETCH(bool, night);
    // The guard collects every Qt warning raised while the sheets are applied and painted.
    WarningGuard guard;
    VtxForm form;
    form.window.setStyleSheet(VtxThemeSheets::DialogSheet(night));
    for (const auto &entry : VtxThemeSheets::WidgetSheets(night))
        form.Find(entry.first)->setStyleSheet(entry.second);
    for (int i = 0; i < 512; ++i)
        form.Find<QProgressBar>(QStringLiteral("progressBar%1").arg(i, 3, 10, QLatin1Char('0')))
            ->setStyleSheet(VtxThemeSheets::BarSheet(i, night));
    for (int tab : {0, 1}) {
        form.ui.vtxControlTabWidget->setCurrentIndex(tab);
        // Showing and grabbing each tab paints its widgets, so a sheet that fails to parse warns
        // here.
        QVERIFY(form.Show());
        form.window.grab();
    }
    QVERIFY2(guard.Messages().isEmpty(), qPrintable(guard.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestVtxThemeSheets)
#include "tst_vtxthemesheets.moc"
