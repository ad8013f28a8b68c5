// The channel-mask texts ask for "Consolas" at 14 px. Where it is missing
// the font substitution must give a monospace face narrow enough that a
// 13-octet mask (26 digits) and an 8-octet mask (16 digits) fit the labels
// and the button that show them.

#include "fakeportenumerator.h"
#include "fonts.h"
#include "guitestmain.h"
#include "tarnwick.h"

#include <QFontInfo>
#include <QTimer>
#include <QtTest>

#include <memory>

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

private:
    FakePortEnumerator noPorts;
    std::unique_ptr<Tarnwick> window;
};

BRENNICK_GUI_TEST_MAIN(TestMaskFont)
#include "tst_maskfont.moc"
