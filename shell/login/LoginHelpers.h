#pragma once
// Small pieces the sign-in forms share.
#include <QString>
#include <QVariant>

class DataEditor;
class ImageComboBox;
class TClientDataSet;
class TTCPClient;

namespace LoginForms {

// Closes the connection when the call's scope ends, whatever happens.
struct CloseOnExit {
    TTCPClient* cn;
    ~CloseOnExit();
};

// Focuses the editor and raises message when it holds no value.
void requireValue(DataEditor* editor, const QString& message);
// Runs the pending validation of each modified editor.
void verifyEdits(std::initializer_list<DataEditor*> editors);
void fillImageCombo(ImageComboBox* combo, TClientDataSet* ds, const QString& descField, const QString& valueField);
bool selectValue(ImageComboBox* combo, const QVariant& value);
QString fieldText(TClientDataSet* ds, const QString& name);
int fieldInt(TClientDataSet* ds, const QString& name);
// Dotted versions compared field by field; "10.0" is newer than "4".
int compareVersions(const QString& a, const QString& b);
inline bool VersionReciente(const QString& a, const QString& b) { return compareVersions(a, b) > 0; }
inline bool isVersion4(const QString& v) { return compareVersions(v, QStringLiteral("4")) >= 0; }

} // namespace LoginForms
