#pragma once
// The engine's standard library and its bridge to Qt objects.
#include "platform/script/ScriptValue.h"

#include <QString>

#include <vector>

class QObject;

namespace script {

class ScriptUnit;

// Strings, math, dates, dialogs, lists, exceptions, and the declared but
// unavailable file, ini, process and registry routines.
void registerStandardLibrary(ScriptUnit& unit);
// TObject ... TForm, TButton, TLabel, TEdit, TMemo, TCheckBox and the
// Qt classes they stand for; the data-set classes when the data layer is built.
void registerControlClasses(ScriptUnit& unit);
void registerDataSetClasses(ScriptUnit& unit);

// Properties and methods of QObjects: a binding table of the usual control
// properties (Text, Caption, Enabled, Visible, Tag, Checked, Date, Value,
// Name, Left, Top, Width, Height), then the meta-object's properties, then
// child objects by name.
bool qtGetProperty(QObject* object, const QString& name, Value& out, const ScriptUnit& unit);
bool qtSetProperty(QObject* object, const QString& name, const Value& value);
bool qtCallMethod(QObject* object, const QString& name, std::vector<Value>& args, Value& out, const ScriptUnit& unit);
bool qtHasMember(QObject* object, const QString& name);

} // namespace script
