#pragma once
// The pieces the voucher, treasury and open-item editors lay their pages out with.
#include <functional>

class QLabel;
class QString;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TfrmBase;

namespace EditorPage {

// A caption of the page named AName (UTF-8 text, "&" marking its key), labelling ABuddy when
// one is given.
QLabel* label(QWidget* APage, const char* AName, const char* AText, QWidget* ABuddy = nullptr);

// The dialog's "&Aceptar" and cancel buttons under the page, cancel on Escape; "&Aceptar"
// runs AAccept, an error it raises shown to the user.
void addAcceptCancel(TfrmBase* AForm, QVBoxLayout* ALayout, QPushButton*& AOk, QPushButton*& ACancel,
                     std::function<void()> AAccept);

// A box's validation step: an AppError it raises refuses the value with its message
// (AError, AErrorText of the box's OnValidate); any other error goes on.
void refuseOnError(bool& AError, QString& AErrorText, const std::function<void()>& AStep);

} // namespace EditorPage
