#pragma once

#include "presenters/base/ViewContracts.h"

namespace kelvane {

class GlobalSettingsPresenter;

/// The global settings dialog as its presenter reads and fills it. An empty number input reads as 0.
class IGlobalSettingsView : public IView
{
public:
    virtual int connectionTimeout() const = 0;
    virtual void setConnectionTimeout(int seconds) = 0;
    virtual bool cleanAfterUpload() const = 0;
    virtual void setCleanAfterUpload(bool clean) = 0;
    virtual int syncIdleTime() const = 0;
    virtual void setSyncIdleTime(int seconds) = 0;
    virtual void setPresenter(GlobalSettingsPresenter* presenter) = 0;
};

} // namespace kelvane
