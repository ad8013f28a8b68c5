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

class TestArrowGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFontDatabase().families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
        RegisterFontSubstitutions();
        ApplyDialogFont();
        window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
        window->findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
        window->Comms().SetPortEnumerator(&noPorts);
        window->Go();
    }

    void cleanupTestCase() { window.reset(); }

    void everyArrowHasAGlyph()
    {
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
        QFont font(QStringLiteral("Consolas"));
        font.setPixelSize(14);
        for (uint arrow : Arrows)
            QCOMPARE(DrawingFamily(font, arrow), QStringLiteral("DejaVu Sans Mono"));
    }

private:
    FakePortEnumerator noPorts;
    std::unique_ptr<Tarnwick> window;
};

BRENNICK_GUI_TEST_MAIN(TestArrowGlyphs)
#include "tst_arrowglyphs.moc"
