// The help pages and the help hint.
//
// The system browser cannot read the resource tree, so every start copies
// the embedded pages and images into the application-local data folder,
// replacing copies that are missing or older than the embedded ones. The
// help button opens the landing page there, or says where it is when the
// system has nothing to open it with; the hint beside it fades in once,
// some seconds after start, and out again.

#include "tarnwick.h"

#include "pageopener.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEasingCurve>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "atomicsave.h"

namespace {

constexpr int HintDelayMs = 7500;
constexpr int HintFadeMs = 2000;

const QString HelpResourceFolder = QStringLiteral(":/Tarnwick/HTMLHelp/");
const QString ImageResourceFolder = QStringLiteral(":/Tarnwick/HTMLHelp/images/");
const QString LandingPage = QStringLiteral("Velkra_LandingPage.html");

QString HelpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/HTMLHelp/");
}

const QStringList StyleSheetNames = {QStringLiteral("Velkra_Style")};

const QStringList PageNames = {
    QStringLiteral("Velkra_WebResources"), QStringLiteral("Velkra_VTX"),
    QStringLiteral("Velkra_QuickStartGuide"), QStringLiteral("Velkra_Overview"),
    QStringLiteral("Velkra_NavPanel"), QStringLiteral("Velkra_LandingPage"),
    QStringLiteral("Velkra_Pelora"), QStringLiteral("Velkra_Gatra"),
    QStringLiteral("Velkra_Lumbra"), QStringLiteral("Velkra_Common"),
    QStringLiteral("blank"),
};

const QStringList DrawingNames = {
    QStringLiteral("Phantom"), QStringLiteral("Interloper"), QStringLiteral("Conflict"),
    QStringLiteral("ZIruri"), QStringLiteral("Dongle900"), QStringLiteral("Harnell"),
};

const QStringList ScreenShotNames = {
    QStringLiteral("Velkra_ThemeToggle"), QStringLiteral("Velkra_DarkToggle"),
    QStringLiteral("Velkra_VTX_Faders"), QStringLiteral("Velkra_VTX_FaderBoard"),
    QStringLiteral("Velkra_VTX_ChanRange"), QStringLiteral("Velkra_TitleBar"),
    QStringLiteral("Velkra_Show_PhantomRemove"), QStringLiteral("Velkra_Show_PhantomInfo"),
    QStringLiteral("Velkra_Show_OneOfEach"), QStringLiteral("Velkra_Show_IntruderInfo"),
    QStringLiteral("Velkra_Show_IntruderAdd"), QStringLiteral("Velkra_Show_Intruder3001Add"),
    QStringLiteral("Velkra_Show_Intruder3001"), QStringLiteral("Velkra_Show_ConflictResolve"),
    QStringLiteral("Velkra_Show_ConflictInfo"), QStringLiteral("Velkra_Show_AllGood"),
    QStringLiteral("Velkra_Show_3001InfoInactive"), QStringLiteral("Velkra_Replication"),
    QStringLiteral("Velkra_PollRange"), QStringLiteral("Velkra_LaunchVTX"),
    QStringLiteral("Velkra_LaunchSysID"), QStringLiteral("Velkra_LaunchPollRange"),
    QStringLiteral("Velkra_Keyframe"), QStringLiteral("Velkra_Grouping"),
    QStringLiteral("Velkra_DeviceList"), QStringLiteral("Velkra_ButtonBar"),
    QStringLiteral("Velkra_ActiveShowDetails"), QStringLiteral("Velkra_Wiz_SerSel"),
    QStringLiteral("Velkra_Wiz_RadioConf900M"), QStringLiteral("Velkra_Wiz_RadioConf24G"),
    QStringLiteral("Velkra_Wiz_NewDevName"), QStringLiteral("Velkra_Wiz_NewDevIntro"),
    QStringLiteral("Velkra_Wiz_LoadIds"), QStringLiteral("Velkra_Wiz_IdsLoaded"),
    QStringLiteral("Velkra_Wiz_DevProvisioned"), QStringLiteral("Velkra_Wiz_DevProvGoodbye"),
    QStringLiteral("Velkra_Wiz_DevIsolation"), QStringLiteral("Velkra_Wiz_DevDetected"),
    QStringLiteral("Velkra_Wiz_DevDetect"), QStringLiteral("Velkra_Wiz_DevCon"),
    QStringLiteral("Velkra_Wiz_DefaultDevName"), QStringLiteral("Velkra_DimTab_OnPowerUp"),
    QStringLiteral("Velkra_DimTab_Brightkey"), QStringLiteral("Velkra_DimTab_NonDim"),
    QStringLiteral("Velkra_DimTab_ISL"), QStringLiteral("Velkra_DimTab_Tintsync"),
    QStringLiteral("Velkra_DimTab_Servo"), QStringLiteral("Velkra_pix"),
    QStringLiteral("Velkra_io"), QStringLiteral("Velkra_FullScreenOverview"),
    QStringLiteral("Velkra_FullScreenCommon"), QStringLiteral("Velkra_FullScreen"),
    QStringLiteral("Velkra_commonSys"), QStringLiteral("Velkra_commonRF900M"),
    QStringLiteral("Velkra_commonRF24G"), QStringLiteral("Velkra_commonDMX"),
    QStringLiteral("Velkra_6dim"), QStringLiteral("Velkra_4dim2dim"),
};

void SayWhereTheGuideIs(Tarnwick &window, const QString &page)
{
    window.ShowMessageBox(QStringLiteral("The user guide could not be opened: no web browser was found.\n\n"
                                         "Open this file in a web browser:\n")
                              + QDir::toNativeSeparators(page),
                          QMessageBox::Information, QMessageBox::Ok);
}

} // namespace

void Tarnwick::ExtractHelpFiles()
{
    Q_INIT_RESOURCE(htmlhelp);

    const QString helpFolder = HelpFolder();
    const QString imageFolder = helpFolder + QStringLiteral("/images/");
    QDir().mkpath(imageFolder);
    RemoveInterruptedSaves(helpFolder);
    RemoveInterruptedSaves(imageFolder);

    CopyFilesIfNewer(StyleSheetNames, HelpResourceFolder, helpFolder, QStringLiteral(".css"));
    CopyFilesIfNewer(PageNames, HelpResourceFolder, helpFolder, QStringLiteral(".html"));
    CopyFilesIfNewer(DrawingNames, ImageResourceFolder, imageFolder, QStringLiteral(".png"));
    CopyFilesIfNewer(ScreenShotNames, ImageResourceFolder, imageFolder, QStringLiteral(".jpg"));
}

// A copy newer than the embedded file is the user's (or an earlier start's)
// and stays, whatever it holds.
void Tarnwick::CopyFilesIfNewer(const QStringList &names, const QString &sourceFolder,
                                const QString &destinationFolder, const QString &suffix)
{
    for (const QString &name : names) {
        const QString source = sourceFolder + name + suffix;
        const QString destination = destinationFolder + name + suffix;
        const QFileInfo destinationInfo(destination);
        if (destinationInfo.exists()
            && !(destinationInfo.lastModified() < QFileInfo(source).lastModified()))
            continue;
        CopyResourceFile(source, destination);
    }
}

// The copy is written beside the destination and renamed over it only when
// it is whole: a failed write would otherwise leave a truncated file that
// is newer than the embedded one and never replaced. A source that cannot
// be read leaves the destination as it was. Nothing is reported; a missing
// page only makes the browser show its own error.
void Tarnwick::CopyResourceFile(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size())
        return;
    AtomicSave::Write(destination, bytes);
}

// Where there is an opener (xdg-open) the program starts it itself: Qt
// counts its start as the page opened, even when it then finds no browser.
// Without one, Qt's own launch is all there is; a desktop that has nothing
// to open the page with only gets a line on standard error from Qt. Either
// way the user who gets no browser is told where the guide is.
void Tarnwick::OnHelpButtonClicked()
{
    const QString page = QDir::cleanPath(HelpFolder() + LandingPage);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
            SayWhereTheGuideIs(*this, page);
        return;
    }
    auto *start = new PageOpener(opener, page, this);
    // Queued: the box does not run its loop inside the process's signal.
    connect(start, &PageOpener::NotOpened, this, [this, page] { SayWhereTheGuideIs(*this, page); }, Qt::QueuedConnection);
    start->Start();
}

// ---------------------------------------------------------------- hint

void Tarnwick::CreateHelpHint()
{
    hintEffect = new QGraphicsOpacityEffect(ui.helpHintWidget);
    hintEffect->setOpacity(0.0);
    ui.helpHintWidget->setGraphicsEffect(hintEffect);
    hintAnimation = new QPropertyAnimation(hintEffect, "opacity", this);
    hintAnimation->setObjectName(QStringLiteral("hintAnimation"));
    connect(hintAnimation, &QPropertyAnimation::finished, this, &Tarnwick::OnHelpHintAnimFinished);
    hintShown = false;

    hintTimer = new QTimer(this);
    hintTimer->setObjectName(QStringLiteral("hintTimer"));
    connect(hintTimer, &QTimer::timeout, this, &Tarnwick::AnimateHelpHint);
    hintTimer->start(HintDelayMs);
}

// Fades in while the hint has not been shown yet, out afterwards.
void Tarnwick::AnimateHelpHint()
{
    hintTimer->stop();
    hintAnimation->stop();
    hintAnimation->setStartValue(hintShown ? 1.0 : 0.0);
    hintAnimation->setEndValue(hintShown ? 0.0 : 1.0);
    hintAnimation->setDuration(HintFadeMs);
    hintAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    hintAnimation->start();
}

// After the fade-in the hint stays for one more delay; after the fade-out
// it is gone for the rest of the run.
void Tarnwick::OnHelpHintAnimFinished()
{
    const bool fadedIn = !hintShown;
    hintShown = !hintShown;
    if (fadedIn)
        hintTimer->start(HintDelayMs);
}
