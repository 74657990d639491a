#pragma once
// What the accounting voucher and treasury document header editors build and run alike:
// the void panel under the page (the cause typed to void the document), and the opening
// and the accept by the mode the editor is opened in.
#include "framework/clientruntime/frmClassesUnt.h"

#include <functional>

class Memo;
class QString;
class QVBoxLayout;
class QWidget;

namespace HeaderEditorSteps {

// The panel named AName, added to the form's layout: "Causa :" and the memo "dbCausaAnul"
// (ACause, at most 250 characters) it labels.
QWidget* addVoidPanel(QWidget* AForm, QVBoxLayout* ALayout, const QString& AName, Memo*& ACause);

// The opening of each mode: a new document (rcAdd), a change (rcMod), a void (rcAnl);
// AShow for any other mode, where the document is only shown.
void openInMode(TRecOperation AOperacion, const std::function<void()>& ACreate, const std::function<void()>& AModify,
                const std::function<void()>& AVoid, const std::function<void()>& AShow);

// The accept of each mode: the void saved in void mode (rcAnl), the document in any other.
void acceptInMode(TRecOperation AOperacion, const std::function<void()>& ASave, const std::function<void()>& AVoid);

} // namespace HeaderEditorSteps
