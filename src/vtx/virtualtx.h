#pragma once

#include <QByteArray>
#include <QDialog>
#include <QVector>

#include <array>

#include "chaseengine.h"
#include "faderstrip.h"
#include "rangebar.h"
#include "virtualtxconfig.h"
#include "virtualtxform.h"

class CommunicationsManager;
class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QSpinBox;
class QTimer;
class VirtualTxHost;

// The virtual transmitter window: a modeless top-level dialog that the main
// window owns for the whole run. While it is open it streams one DMX universe
// to the devices every 21 ms, from the 24 faders of the "FADER BOARD" tab or
// the 512 bars of the "ADDRESS RANGE" tab (the current tab decides).
//
// The class is spread over several sources by concern: construction, show
// and close (virtualtx.cpp), the output stream (virtualtx_stream.cpp), the
// one-line slots of the 26 faders (virtualtx_stripslots.cpp), the level boxes
// and their formats (virtualtx_levels.cpp), the board commands and the tab
// switch (virtualtx_board.cpp), the chase (virtualtx_chase.cpp), the override
// panel (virtualtx_overrides.cpp), the settings and ".vtx" files
// (virtualtx_settings.cpp) and the themes (virtualtx_theme.cpp).
class VirtualTx : public QDialog, private ChaseTargets
{
    Q_OBJECT

public:
    static constexpr int OutputIntervalMs = 21;
    static constexpr int BlockCount = 8;
    static constexpr int BlockSize = 64;
    static constexpr int UniverseSize = BlockCount * BlockSize;
    // Ticks between stream-control frames, and between attempts to reopen a
    // port that went away.
    static constexpr quint32 StreamControlEveryTicks = 24;
    // allStrips: the 24 board faders, then the two override faders.
    static constexpr int Override0Strip = 24;
    static constexpr int Override1Strip = 25;
    static constexpr int StripCount = 26;

    // Packet-rate words of the stream-control frame.
    static constexpr quint16 PacketPeriod20Fps = 37491;
    static constexpr quint16 PacketPeriod30Fps = 24500;
    static constexpr quint16 PacketPeriod44Fps = 17039;
    static constexpr quint16 StreamControlSecond = 513;

    // The main window passes itself and a null parent: the dialog is a
    // top-level window of its own.
    explicit VirtualTx(VirtualTxHost *mainWindow, QWidget *parent = nullptr);
    ~VirtualTx() override;

    // Takes a copy of the settings and applies it to the widgets.
    void SetSettings(VirtualTxConfig config);
    // Restyles the window for the main window's current theme.
    void SetTheme();

    // The fader board page, whose auto-filled background would hide a blur
    // of the window behind it.
    QWidget *FaderBoardTab() const { return ui.faderBoardTab; }

    // The fader shortcuts: double-click and the keys F and O on a slider,
    // Return and Enter in a level box. Escape goes on to the window.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void FocusChanged(QWidget *old, QWidget *now);
    void OnVtxTabChanged(int index);
    void OnTop0ChanChanged();
    void OnTop0Slider();
    void OnTop0Spinner();
    void OnTop1ChanChanged();
    void OnTop1Slider();
    void OnTop1Spinner();
    void OnTop2ChanChanged();
    void OnTop2Slider();
    void OnTop2Spinner();
    void OnTop3ChanChanged();
    void OnTop3Slider();
    void OnTop3Spinner();
    void OnTop4ChanChanged();
    void OnTop4Slider();
    void OnTop4Spinner();
    void OnTop5ChanChanged();
    void OnTop5Slider();
    void OnTop5Spinner();
    void OnTop6ChanChanged();
    void OnTop6Slider();
    void OnTop6Spinner();
    void OnTop7ChanChanged();
    void OnTop7Slider();
    void OnTop7Spinner();
    void OnTop8ChanChanged();
    void OnTop8Slider();
    void OnTop8Spinner();
    void OnTop9ChanChanged();
    void OnTop9Slider();
    void OnTop9Spinner();
    void OnTop10ChanChanged();
    void OnTop10Slider();
    void OnTop10Spinner();
    void OnTop11ChanChanged();
    void OnTop11Slider();
    void OnTop11Spinner();
    void OnBottom0ChanChanged();
    void OnBottom0Slider();
    void OnBottom0Spinner();
    void OnBottom1ChanChanged();
    void OnBottom1Slider();
    void OnBottom1Spinner();
    void OnBottom2ChanChanged();
    void OnBottom2Slider();
    void OnBottom2Spinner();
    void OnBottom3ChanChanged();
    void OnBottom3Slider();
    void OnBottom3Spinner();
    void OnBottom4ChanChanged();
    void OnBottom4Slider();
    void OnBottom4Spinner();
    void OnBottom5ChanChanged();
    void OnBottom5Slider();
    void OnBottom5Spinner();
    void OnBottom6ChanChanged();
    void OnBottom6Slider();
    void OnBottom6Spinner();
    void OnBottom7ChanChanged();
    void OnBottom7Slider();
    void OnBottom7Spinner();
    void OnBottom8ChanChanged();
    void OnBottom8Slider();
    void OnBottom8Spinner();
    void OnBottom9ChanChanged();
    void OnBottom9Slider();
    void OnBottom9Spinner();
    void OnBottom10ChanChanged();
    void OnBottom10Slider();
    void OnBottom10Spinner();
    void OnBottom11ChanChanged();
    void OnBottom11Slider();
    void OnBottom11Spinner();
    void OnOverrideClicked();
    void OnOverride0ChanChanged();
    void OnOverride0Slider();
    void OnOverride0Spinner();
    void OnOverride1ChanChanged();
    void OnOverride1Slider();
    void OnOverride1Spinner();
    void OnTopChaseAllClicked();
    void OnTopChaseNoneClicked();
    void OnBottomChaseAllClicked();
    void OnBottomChaseNoneClicked();
    void OnLowChanSlider(int value);
    void OnHighChanSlider(int value);
    void OnChanRateSlider(int index);
    void OnBottomIncDecSlider(int value);
    void OnTopIncDecSlider(int value);
    void OnTopIncFillClicked();
    void OnTopDecFillClicked();
    void OnBottomIncFillClicked();
    void OnBottomDecFillClicked();
    void OnChaseCheckBoxStateChanged(int state);
    void OnDefaultChannelButtonClicked();
    void OnAllOnButtonClicked();
    void OnAllOffButtonClicked();
    void OnChaseButtonClicked();
    void Ondmx20Clicked(bool checked);
    void Ondmx30Clicked(bool checked);
    void Ondmx44Clicked(bool checked);
    void OnDecimalClicked(bool checked);
    void OnHexClicked(bool checked);
    void OnPercentClicked(bool checked);
    void OnLoadButtonClicked();
    void OnSaveButtonClicked();
    // The output tick (virtualtx_stream.cpp).
    void OnVirTxTimer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Escape closes the window as its close button does; Return finishes the
    // edit it was typed in and never clicks a button of the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Construction steps (virtualtx.cpp).
    void BuildStrips();
    // The keyboard focus order of the form's chain, as Tab is to follow it.
    void ChainFocus();
    void BuildRangeBars();
    void ConnectSignals();

    // The output stream (virtualtx_stream.cpp).
    void UpdateDmxBuffer();
    void RefreshActiveBlocks();
    // The end of an address box's edit (by index into allStrips) commits the
    // value it holds and derives the stream again.
    void AddressEdited(int strip);
    // Sets an address box from code and commits the address; the caller
    // derives the stream once for all it set.
    void SetStripAddress(int strip, int address);
    void ShowDuplicateAddress(bool duplicate, QSpinBox *box);
    void SetChannelLevel(quint16 index, int level, bool force);
    // True when the tick may send: the port is open, or a reopen attempted
    // every StreamControlEveryTicks skipped ticks succeeded.
    bool PortReadyForTick();
    // Sends the next active block after blockIndex in circular order; false
    // when no block is active.
    bool SendNextBlock();
    bool OverridesEnabled() const;

    // Settings (virtualtx_settings.cpp).
    void ApplySettings();
    void StoreSettings();
    // The file chosen in the load or save dialog; empty when cancelled.
    QString AskForVtxFile(bool save);

    // Level boxes and formats (virtualtx_levels.cpp): one format for all 26
    // level boxes, or for one pair.
    void SetLevelFormat(int maximum, int base, const QString &prefix, const QString &suffix, bool rescale);
    void SetSpinBoxFormat(QSlider *slider, ExtremeSpinBox *levelBox, int maximum, int base, const QString &prefix,
                          const QString &suffix, bool rescale);
    // The fader slots' work, by index into allStrips.
    void SliderMoved(int strip);
    void LevelBoxEdited(int strip);
    // The box of a strip (index into allStrips) shows its slider's level in
    // the current format; whatever was typed into it gives way.
    void ShowSliderLevel(int strip);

    // Board commands and the tab switch (virtualtx_board.cpp).
    void SetAllLevels(int level, bool chaseOnly);
    void FillAddresses(int from, int to, int step);
    void PlaceRangeLabel(int position, QLabel *label, QWidget *sizedWidget, int widthOffset);
    void CopyLevelsBetweenTabs(bool toRange);
    void SetNameToolTip(QLineEdit *nameEdit, bool show);
    bool AnyChaseBoxChecked() const;
    const WaveSizeTable &CurrentWaveSizes() const;
    void ShowWaveSize();

    // Chase (virtualtx_chase.cpp): one step, run by the output tick while a
    // chase runs.
    void ChaseStep();
    void EnableChaseControls(bool enable);
    void SetRowChaseBoxes(int first, bool checked);
    // The chase's targets on the tab in front.
    int ChaseTargetCount() const override;
    bool IsChaseEnabled(int target) const override;
    quint8 ChaseOwner(int target) const override;
    void SetChaseOwner(int target, quint8 member) override;
    void SetChaseLevel(int target, int level) override;

    // Override panel (virtualtx_overrides.cpp): the button's text and icon
    // with the panel's controls usable only while enabled, and the panel's
    // size animation.
    void SetOverrideButtonState(bool enabled);
    void AnimateOverridePanel(bool open);

    // Themes (virtualtx_theme.cpp).
    void ApplyThemeStyleSheets();

    // The form's widgets (children of the dialog).
    Ui_VirtualTx ui;

    VirtualTxHost *mainWindow;          // not owned
    CommunicationsManager *comms;       // the main window's; not owned
    QTimer *outputTimer = nullptr;      // 21 ms while the window is shown
    QVector<FaderStrip> faderStrips;    // top0..top11, bottom0..bottom11
    QVector<FaderStrip> allStrips;      // the same, then override 0 and 1
    QVector<RangeBar> rangeBars;        // bar i: DMX address i + 1
    ChaseRateTable chaseRates;
    ChaseEngine chase;                  // members, phase and leader of the wave
    WaveSizeTable faderWaveSizes;
    WaveSizeTable rangeWaveSizes;
    QPropertyAnimation *overrideAnimation = nullptr; // "size" of overrideWidget
    int overridePanelHeight = 0;
    bool chaseRunning = false;
    bool tabSignalConnected = false;    // by the first ApplySettings
    quint32 tickCount = 0;              // ticks run since the window was shown
    quint8 blockIndex = 0;              // the block sent last
    std::array<bool, BlockCount> activeBlocks{};
    quint8 activeBlockCount = 0;
    QByteArray dmxBuffer;               // DMX address n at index n - 1
    // The committed address of each entry of allStrips, the one it streams
    // at: what its box held when its edit last finished, or what code last
    // set the box to. Every derivation of the stream reads these and never
    // the boxes: while an edit runs (a wheel over another control does not
    // end it) a box's value is only passing by.
    std::array<int, StripCount> stripAddresses{};
    // Level boxes (by allStrips index) holding a value the user typed: it is
    // taken when the edit finishes, also when it equals what the box showed.
    std::array<bool, StripCount> levelTyped{};
    VirtualTxConfig settings;
    // Ticks skipped in a row because the port was not open.
    quint32 portWaitTicks = 0;
};
