#pragma once
// The pieces the voucher, treasury and open-item editors lay their pages out with.
class QLabel;
class QWidget;

namespace EditorPage {

// A caption of the page named AName (UTF-8 text, "&" marking its key), labelling ABuddy when
// one is given.
QLabel* label(QWidget* APage, const char* AName, const char* AText, QWidget* ABuddy = nullptr);

} // namespace EditorPage
