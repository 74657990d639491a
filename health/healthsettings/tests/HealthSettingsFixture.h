#pragma once
// What every test of the HealthSettings module starts from: the module fixture over
// the library name "HEALTHSETTINGS.BPL" (stand-in server, signed-in session, the
// module loaded from a program folder of the test's own, the test shell and the
// catalogue driver).
//
//   CatalogListForm* list = catalog->openList("TfrmHealthSettingsSala", {"SedeId=4"});
//   onModal("TfrmHealthSettingsSalE", [&](TfrmBase& editor) { ...; click(editor, "btAceptar"); });
//   fd::trigger(list, "acNuevo");
//   calls("THospital.ActualizarSala") ... results("TfrmHealthSettingsSalE") ...
#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/moduletest/ModuleFixture.h"

#include <string>

namespace hs {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "HEALTHSETTINGS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// The product look-up's reply columns.
inline const QStringList kProductoCols{"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2"};

class HealthSettingsFixture : public moduletest::ModuleFixture {
protected:
    HealthSettingsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}
};

} // namespace hs
