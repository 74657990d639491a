#pragma once
// What every test of the PayrollSettings module starts from: the module fixture over
// "PAYROLLSETTINGS.BPL", a manual clock (each right is asked again once a minute has
// passed), the server version in the session's parameters, and the stand-in's replies
// for every catalogue's list and record calls.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>

#include <memory>
#include <string>

namespace pstest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PAYROLLSETTINGS.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kBancoCols{"BancoId:I", "CodigoBco:S10", "NombreBco"};
inline const QStringList kAusenciaCols{"TipoAusId:I", "CodigoAus:S10", "NombreAus", "Naturaleza:I", "IndLaboral:S1",
                                       "Descripcion:M"};
inline const QStringList kCentroCols{"CentroTId:I", "CodigoCen:S10", "NombreCen", "CiuuRlId:S20", "NombreAct"};
inline const QStringList kCiuuCols{"CiuuRlId:S20", "NombreAct:M"};
inline const QStringList kCausalCols{"CausalId:I", "CodigoRet:S10", "NombreRet", "Descripcion:M"};
inline const QStringList kEmpleoCols{"CodigoEmp:S10", "NombreEmp:M", "NivelEmp:I"};
inline const QStringList kFirmaCols{"RegistroId:I", "Cargo", "UsuarioId:I", "CodigoUsr:S20", "NombreUsr"};
inline const QStringList kTipoContCols{"TipoContId:I", "NombreCont"};
inline const QStringList kDocumentoCols{"TipoContId:I", "DocumenId:I", "CodigoDoc:S10", "NombreDoc", "Requerido:S1",
                                        "Descripcion:M"};

class PayrollSettingsFixture : public moduletest::ModuleFixture {
protected:
    PayrollSettingsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        version("4.0");
        reply("TNomina.getBancos", Reply().table("result", kBancoCols, {{5, "007", "BANCOLOMBIA"}, {9, "051", "DAVIVIENDA"}}));
        reply("TNomina.getBanco", Reply().table("result", kBancoCols, {{5, "007", "BANCOLOMBIA"}}));
        reply("TNomina.getTiposAusencia",
              Reply().table("result", kAusenciaCols, {{3, "INC", "INCAPACIDAD", 1, "S", ""}}));
        reply("TNomina.getTipoAusencia", Reply().table("result", kAusenciaCols, {}));
        reply("TNomina.getCentros",
              Reply().table("result", kCentroCols, {{2, "CT01", "SEDE PRINCIPAL", "1234", "OFICINAS"}}));
        reply("TNomina.getCentro", Reply().table("result", kCentroCols, {{2, "CT01", "SEDE PRINCIPAL", "1234", "OFICINAS"}}));
        reply("TNomina.getCiuuRls", Reply().table("result", kCiuuCols, {{"1234", "OFICINAS"}, {"5001", "CONSTRUCCION"}}));
        reply("TNomina.getCiuuRl", Reply().table("result", kCiuuCols, {{"1234", "OFICINAS"}}));
        reply("TNomina.getCausalesRetiro", Reply().table("result", kCausalCols, {{4, "REN", "RENUNCIA", ""}}));
        reply("TNomina.getCausalRetiro", Reply().table("result", kCausalCols, {}));
        reply("TNomina.getEmpleos785", Reply().table("result", kEmpleoCols, {{"219", "PROFESIONAL UNIVERSITARIO", 2}}));
        reply("TNomina.getEmpleo785", Reply().table("result", kEmpleoCols, {}));
        reply("TNomina.getFirmasRetiro", Reply().table("result", kFirmaCols, {{8, "TESORERIA", 12, "JPEREZ", "JUAN PEREZ"}}));
        reply("TNomina.getFirmante", Reply().table("result", kFirmaCols, {}));
        reply("TNomina.getTiposContratos", Reply().table("result", kTipoContCols, {{3, "TERMINO FIJO"}, {4, "OBRA LABOR"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }

    // The server version of the session; a minute passes, so every right is asked again.
    void version(const QString& v)
    {
        clock->advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), v);
    }
    CatalogListForm* openList(const QString& cls, const QStringList& lines = {})
    {
        return catalog->openList(cls, lines);
    }
    static bool enabled(QObject* form, const QString& name)
    {
        Action* a = action(form, name);
        return a && a->isEnabled();
    }
    // Focuses the list's row (0-based, as shown).
    static void focusRow(CatalogListForm* list, int row)
    {
        ASSERT_TRUE(list->tvDatos->focusRecNo(row + 1));
        list->updateActions();
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace pstest
