#pragma once

// Told by WizardAnimator when the page it slid or jumped to has arrived.
class IWizardAnimationCallback
{
public:
    virtual ~IWizardAnimationCallback() = default;
    virtual void OnWizardAnimationFinished() = 0;
};
