// The window's fonts where the layout's faces are missing. The channel-mask
// texts ask for "Consolas" at 14 px: the font substitution must give a
// monospace face narrow enough that a 13-octet mask (26 digits) and an
// 8-octet mask (16 digits) fit the labels and the button that show them.
// The layout's own faces (Liberation Sans for "Arial", Inconsolata for
// "Consolas") have no arrows, but the form shows three: the "⇐" beside the
// help hint, the "➜" of the feature buttons and the "⬅" of the ID captions.
// With DejaVu installed each must be drawn from a face that has it, in the
// font of the widget that shows it, not as an empty box.

#include "fakeportenumerator.h"
#include "fonts.h"
#include "guitestmain.h"
#include "tarnwick.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const uint Arrows[] = {0x21D0, 0x279C, 0x2B05};

QStringList Texts(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {label->text()};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return {button->text()};
    QStringList texts;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    return texts;
}

// The face that draws the character in this font, empty when none has it.
QString DrawingFamily(const QFont &font, uint ucs4)
{
    QTextLayout layout(QString::fromUcs4(&ucs4, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().value(0) == 0
        || !runs.first().rawFont().supportsCharacter(ucs4))
        return QString();
    return runs.first().rawFont().familyName();
}

} // namespace

class TestMaskFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFontSubstitutions();
        ApplyDialogFont();
        window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
        window->findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
        window->Comms().SetPortEnumerator(&noPorts);
        window->Go();
    }

    void cleanupTestCase()
    {
        window.reset();
    }

    void maskTextFits_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("width");

        // The wizard's label keeps the form's width for 8-octet masks and
        // is widened to 211 for 13-octet masks; the device pane's button
        // shows either.
        QTest::newRow("wizard label, 8 octets") << QStringLiteral("maskLabel") << 16 << 0;
        QTest::newRow("wizard label, 13 octets") << QStringLiteral("maskLabel") << 26 << 211;
        QTest::newRow("device button, 13 octets") << QStringLiteral("edit900MHzChannelsButton") << 26 << 0;
    }

    void maskTextFits()
    {
        QFETCH(QString, widget);
        QFETCH(int, digits);
        QFETCH(int, width);

        auto *target = window->findChild<QWidget *>(widget);
        QVERIFY(target);
        target->ensurePolished();
        const QFont font = target->font();
        QCOMPARE(font.pixelSize(), 14);
        QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));

        // Every digit has the same advance in a fixed-pitch face.
        const QString text(digits, QLatin1Char('D'));
        const int textWidth = target->fontMetrics().horizontalAdvance(text);
        const int available = width > 0 ? width : target->width();
        QVERIFY2(textWidth <= available, qPrintable(QStringLiteral("%1 px of %2 px in %3")
                                                         .arg(textWidth)
                                                         .arg(available)
                                                         .arg(QFontInfo(font).family())));
    }

    void everyArrowHasAGlyph()
    {
        if (!QFontDatabase().families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
        QSet<uint> found;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            for (const QString &text : Texts(widget)) {
                for (uint arrow : Arrows) {
                    if (!text.contains(QString::fromUcs4(&arrow, 1)))
                        continue;
                    found.insert(arrow);
                    widget->ensurePolished();
                    const QString family = DrawingFamily(widget->font(), arrow);
                    QVERIFY2(family.startsWith(QLatin1String("DejaVu Sans")),
                             qPrintable(QStringLiteral("U+%1 in %2 (%3): %4")
                                            .arg(arrow, 4, 16)
                                            .arg(widget->objectName(), widget->font().family(),
                                                 family.isEmpty() ? QStringLiteral("no glyph") : family)));
                }
            }
        }
        QCOMPARE(found.size(), 3);
    }

    // The mask and ID texts ask for "Consolas"; its arrows come from the
    // monospace DejaVu face.
    void consolasArrowsAreMonospace()
    {
        if (!QFontDatabase().families().contains(QStringLiteral("DejaVu Sans Mono")))
            QSKIP("DejaVu Sans Mono is not installed");
        QFont font(QStringLiteral("Consolas"));
        font.setPixelSize(14);
        for (uint arrow : Arrows)
            QCOMPARE(DrawingFamily(font, arrow), QStringLiteral("DejaVu Sans Mono"));
    }

private:
    FakePortEnumerator noPorts;
    std::unique_ptr<Tarnwick> window;
};

BRENNICK_GUI_TEST_MAIN(TestMaskFont)
#include "tst_maskfont.moc"
