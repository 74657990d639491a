#pragma once
// What every test of the PreventionPrograms module starts from: the module fixture over
// "PREVENTIONPROGRAMS.BPL", and the stand-in's replies for a list of programmes, a
// programme's record with its code lists, a programme's services and a service's ranges.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>

namespace pyp {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kProgramaCols{"ProgPyPId:I", "CodigoPyP:S10", "NombrePyP", "Alcance:S1", "EdadIni:I",
                                       "EdadFin:I",   "IndSexo:S1",    "GrupoEdad", "Estado:S2"};
inline QVariantList programa(int id, const QString& codigo, const QString& estado = "AC", const QString& alcance = "P")
{
    return {id, codigo, "PROGRAMA " + codigo, alcance, 0, 10, "A", "", estado};
}

inline const QStringList kRegistroCols{"ProgPyPId:I", "CodigoPyP:S10", "NombrePyP",   "Alcance:S1",   "IndSexo:S1",
                                       "EdadIni:I",   "EdadFin:I",     "GrupoEdad",   "Finalidad:S2", "CausaExt:S2",
                                       "FinalidadCns:S2", "CausaExt2:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1",
                                       "TipoReg2175:I"};
// The programme's record and the four code lists.
inline QByteArray registroPrograma(const QList<QVariantList>& rows)
{
    const QStringList causa{"CausaCod:S2", "CausaNombre"};
    const QStringList finalidad{"Codigo:S2", "ValorCar"};
    return Reply()
        .table("result", kRegistroCols, rows)
        .table("CausaExt", causa, {{"01", "ACCIDENTE DE TRABAJO"}, {"11", "VIOLENCIA"}, {"15", "OTRA"}})
        .table("Finalidad", finalidad, {{"01", "ATENCION DEL PARTO"}, {"07", "DETECCION ADULTO"}, {"10", "NO APLICA"}, {"11", "OTRA"}})
        .table("FinalidadCns", finalidad, {{"25", "PROMOCION"}, {"44", "OTRA"}})
        .table("CausaExt2", causa, {{"21", "ACCIDENTE DE TRABAJO"}, {"32", "VIOLENCIA"}});
}
inline QVariantList registro(int id, const QString& finalidad = "", const QString& causa = "", const QString& finCns = "",
                             const QString& causa2 = "", int tipo2175 = 0)
{
    return {id, "P01", "CONTROL PRENATAL", "P", "F", 15, 45, "", finalidad, causa, finCns, causa2, "", "", "1", tipo2175};
}

inline const QStringList kServicioCols{"RegistroId:I", "CodigoProd:S20", "NombreProd", "Etapa", "Descripcion",
                                       "NombreFrm",    "TipoConsId:I"};
inline const QStringList kServRegCols{"ProgPyPId:I", "RegistroId:I", "CodigoProd:S20", "ProductoId:I", "NombreProd",
                                      "Concepto:S2", "Etapa",        "Descripcion",    "FormId:I",     "TipoConsId:I",
                                      "FinalidCons:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1",
                                      "Finalidad:I"};
inline QByteArray registroServicio(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kServRegCols, rows)
        .table("Formulario", {"FormId:I", "NombreFrm"}, {{4, "CONSULTA PRENATAL"}})
        .table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"15", "OTRA"}})
        .table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"06", "DETECCION ALTERACIONES EMBARAZO"}});
}
inline const QStringList kProductoCols{"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2", "Concepto:S2"};
inline const QStringList kEdadCols{"ItemId:I", "ProgPyPId:I", "RegistroId:I", "EdadIni:F", "EdadFin:F", "TipoEdad:S1"};
inline const QStringList kHeaderCols{"CodigoPyP:S10", "NombrePyP", "CodigoProd:S20", "NombreProd"};

class PreventionProgramsTest : public moduletest::ModuleFixture {
protected:
    PreventionProgramsTest() : ModuleFixture("PREVENTIONPROGRAMS.BPL") {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        reply("THospital.getProgramasPyP", Reply().table("result", kProgramaCols, {programa(5, "P01"), programa(6, "P02")}));
        reply("THospital.getProgramaPyPParams", registroPrograma({registro(5)}));
        reply("THospital.ActualizarProgramaPyP", Reply().table("result", kProgramaCols, {programa(5, "P01")}));
        reply("THospital.getServiciosProgPyP",
              Reply()
                  .table("result", kServicioCols, {{7, "890201", "CONSULTA MEDICINA GENERAL", "1", "", "CONSULTA", 1}})
                  .table("Programa", kHeaderCols, {{"P01", "CONTROL PRENATAL", "", ""}}));
        reply("THospital.getServiciosProgPyPEdad",
              Reply()
                  .table("result", kEdadCols, {{3, 5, 7, 0.0, 5.0, "A"}})
                  .table("Programa", kHeaderCols, {{"P01", "CONTROL PRENATAL", "890201", "CONSULTA MEDICINA GENERAL"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {}));
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open("TfrmPreventionProgramsView", lines));
    }
    CatalogEditorForm* openEditor(const QString& cls, const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(cls, lines));
    }
    static QLabel* label(QObject* form, const QString& name) { return fd::find<QLabel>(form, name); }
};

} // namespace pyp
