#pragma once

class Ui_TarnwickClass;

// What the device pages need of the main window. The main window implements
// it; the pages never include a main-window header.
class DevicePageHost
{
public:
    virtual ~DevicePageHost() = default;

    // The main window's form, whose widgets the pages drive.
    virtual Ui_TarnwickClass &Form() = 0;
};
