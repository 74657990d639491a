#pragma once
// The program's update task: after sign-in and after every company change the main
// window starts one check on a pool thread, on the session's "Update" connection,
// logging to "<program>.upd" beside the program. The task never touches a widget; the
// window stops it and waits for it before it goes.
class TfrmMain;

namespace ProgramUpdate {

// The starter the program installs with TfrmMain::setUpdateTaskStarter.
void start(TfrmMain& main);

} // namespace ProgramUpdate
