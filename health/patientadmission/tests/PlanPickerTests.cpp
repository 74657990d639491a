// The pickers of a management plan's lines: the previous plans of the patient (episodes,
// plans, ticks kept by line, inactive products, batches, the professional) and the
// clinical exams by regime, each handing back "Ordenes" and "Medico".
#include "health/patientadmission/tests/PlanFixture.h"

#include "platform/widgets/GridView.h"

#include <QComboBox>

namespace padm {
namespace {

const QString kOrdA = QStringLiteral("TfrmPatientAdmissionOrdA");
const QString kExam = QStringLiteral("TfrmPatientAdmissionExam");
const QStringList kPlanLine = {"IngresoId:I", "NovedadId:I", "ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S80",
                               "Descripcion:M", "Cantidad:C", "GrupoSerId:I", "EstadoArt:S2", "DetalleInv:S1"};

class PlanPickers : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        // Two episodes of the patient (the current 1520 the newer); two plans in 1520.
        reply("THospital.getHistoriaAtencionPlan",
              Reply().table("result", {"IngresoId:I", "NombreTSer:S60", "FechaEnt:D"},
                            {{1520, "URGENCIAS", dateTime(2024, 3, 5)}, {1400, "HOSPITALIZACION", dateTime(2023, 11, 20)}}));
        reply("THospital.getHistoriaPlanesManejo",
              Reply().table("result", {"NovedadId:I", "NombreTSer:S60", "FechaAtn:D"},
                            {{81, "URGENCIAS", dateTime(2024, 3, 5, 10, 15)}, {80, "URGENCIAS", dateTime(2024, 3, 5, 8, 0)}}));
        plan(80, {{1520, 80, 1, 301, "A01", "ACETAMINOFEN", "", 10, 2, "AC", "N"}});
        plan(81, {{1520, 81, 1, 401, "H01", "HEMOGRAMA", "URGENTE ", 1, 11, "AC", "N"},
                  {1520, 81, 2, 402, "D01", "DIPIRONA", "", 2, 2, "SU", "N"},
                  {1520, 81, 3, 403, "C01", "CEFAZOLINA", "", 4, 2, "AC", "L"}});
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr:S80"}, {}));
        server.on("THospital.getPersonalXCodigo", {{"CodigoUsr", "MED77"}},
                  Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr:S80"}, {{77, "MED77", "DR. PABLO"}}));
    }
    void plan(int novedad, const QList<QVariantList>& lines)
    {
        server.on("THospital.getDetallePlanManejo", {{"NovedadId", QString::number(novedad)}},
                  Reply().table("result", kPlanLine, lines));
    }
    // Ticks (or unticks) a plan line as the user does: the result of the tick's rule.
    QString tick(TfrmBase& picker, int row)
    {
        auto* grid = at<GridView>(&picker, "tvOrden");
        focusCell(grid, row);
        const int before = int(messages.texts().size());
        grid->toggleCheck(row, grid->columnByName(QStringLiteral("tvOrdenRepetir")));
        fd::processEvents();
        return messages.texts().mid(before).join('\n');
    }
    static QStringList column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out;
    }
    int pick(const QStringList& lines, std::function<void(TfrmBase&)> drive, const QString& cls = kOrdA)
    {
        bool finished = false;
        QStringList out;
        const int result = pickList(cls, lines, std::move(drive), finished, out);
        pickedResults = out;
        return result;
    }
    QStringList pickedResults;
};

TEST_F(PlanPickers, ThePatientsLastPlanOpensAndItsLinesAreTickedOneByOne)
{
    pick({"HistoriaId=12", "IngresoId=1520"}, [this](TfrmBase& p) {
        EXPECT_EQ(lastParams("THospital.getHistoriaAtencionPlan"), QStringList{"HistoriaId=12"});
        auto* atencion = at<QComboBox>(&p, "cbAtencion");
        ASSERT_EQ(atencion->count(), 2);
        EXPECT_EQ(atencion->itemText(0), QStringLiteral("HOSPITALIZACION DEL  20/11/2023"));
        EXPECT_EQ(atencion->itemText(1), QStringLiteral("URGENCIAS DEL  05/03/2024 - (ATENCIÓN ACTUAL)"));
        EXPECT_EQ(atencion->currentIndex(), 1);
        EXPECT_EQ(lastParams("THospital.getHistoriaPlanesManejo"), QStringList{"IngresoId=1520"});
        auto* orden = at<QComboBox>(&p, "cbOrden");
        EXPECT_EQ(orden->itemText(orden->currentIndex()), QStringLiteral("EN URGENCIAS EL 05/03/2024 10:15"));
        EXPECT_EQ(lastParams("THospital.getDetallePlanManejo"), (QStringList{"IngresoId=1520", "NovedadId=81"}));
        TClientDataSet* lineas = dataset(&p, "tbOrden");
        EXPECT_EQ(column(lineas, "NombreCalc"), (QStringList{"HEMOGRAMA (URGENTE)", "DIPIRONA", "CEFAZOLINA"}));
        EXPECT_FALSE(at<GridView>(&p, "tvOrden")->columnByName("tvOrdenLoteNroCalc")->Visible());
        EXPECT_FALSE(at<QWidget>(&p, "pnMedico")->isVisibleTo(&p));

        EXPECT_EQ(s(accept(&p)), "No se ha seleccionado ningún procedimiento o medicamento para cargar al Plan de Manejo");
        EXPECT_EQ(tick(p, 0), QString());
        EXPECT_EQ(s(tick(p, 1)), "El procedimiento / medicamento no se encuentra activo");
        EXPECT_EQ(column(lineas, "Repetir"), (QStringList{"S", "N", "N"}));
        // A batch-handled line needs no batch outside the pharmacy's dispensing.
        EXPECT_EQ(tick(p, 2), QString());
        EXPECT_EQ(tick(p, 2), QString());   // unticked again
        EXPECT_EQ(column(dataset(&p, "tbOrdenSel"), "CodigoProd"), QStringList{"H01"});
        EXPECT_EQ(accept(&p), QString());
    });
    ASSERT_EQ(pickedResults.size(), 2);
    EXPECT_EQ(pickedResults[0], QStringLiteral("Ordenes"));
    EXPECT_EQ(pickedResults[1], QStringLiteral("Medico"));
    EXPECT_EQ(request(kOrdA)->results.value(0), QStringLiteral("Ordenes"));
}

TEST_F(PlanPickers, TheSelectionIsKeptByLineAcrossPlans)
{
    pick({"HistoriaId=12", "IngresoId=1520", "Medico=S"}, [this](TfrmBase& p) {
        EXPECT_EQ(tick(p, 0), QString());
        fd::clickButton(&p, QStringLiteral("btTodos"));   // the inactive one stays out
        TClientDataSet* sel = dataset(&p, "tbOrdenSel");
        EXPECT_EQ(column(sel, "CodigoProd"), (QStringList{"H01", "C01"}));
        auto* orden = at<QComboBox>(&p, "cbOrden");
        orden->setCurrentIndex(0);   // the earlier plan
        fd::processEvents();
        EXPECT_EQ(tick(p, 0), QString());
        orden->setCurrentIndex(1);   // back: its lines show ticked, ticking adds nothing twice
        fd::processEvents();
        EXPECT_EQ(column(dataset(&p, "tbOrden"), "Repetir"), (QStringList{"S", "N", "S"}));
        EXPECT_EQ(column(sel, "CodigoProd"), (QStringList{"H01", "C01", "A01"}));
        // The professional is asked for and checked.
        EXPECT_EQ(s(accept(&p)), "No se ha especificado la persona responsable de realizar los procedimientos seleccionados");
        EXPECT_EQ(s(typeInto(&p, "dbMedicoId", "NOEXISTE")), "El Código de Usuario especificado no es un código de usuario válido");
        EXPECT_EQ(s(accept(&p)), "No se ha especificado la persona responsable de realizar los procedimientos seleccionados");
        EXPECT_EQ(typeInto(&p, "dbMedicoId", "MED77"), QString());
        EXPECT_EQ(at<Label>(&p, "lbMedicoId")->text(), QStringLiteral("DR. PABLO"));
        fd::clickButton(&p, QStringLiteral("btTodos"));   // unchecked: the plan's lines leave the selection
        EXPECT_EQ(column(sel, "CodigoProd"), QStringList{"A01"});
        EXPECT_EQ(accept(&p), QString());
    });
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=MED77"});
}

TEST_F(PlanPickers, AServiceGroupAndTheDispensingBatchesNarrowWhatIsTaken)
{
    pick({"HistoriaId=12", "IngresoId=1520", "GrupoSerId=11"}, [this](TfrmBase& p) {
        EXPECT_EQ(column(dataset(&p, "tbOrden"), "CodigoProd"), QStringList{"H01"});
        p.Close(mrCancel);
    });
    // A batch chosen with a double click ticks the line with it.
    reply("TInventar.getLoteXCodigo", Reply().table("result", {"LoteNro:S20"}, {{"L7"}}));
    onModal(QStringLiteral("TfrmPatientAdmissionLote"), [this](TfrmBase& lote) {
        EXPECT_EQ(typeAndLeave(&lote, QStringLiteral("cbLoteNro"), QStringLiteral("L7")), QString());
        fd::clickButton(&lote, QStringLiteral("btAceptar"));
    });
    pick({"HistoriaId=12", "IngresoId=1520", "Origen=D", "BodegaId=4"}, [this](TfrmBase& p) {
        EXPECT_TRUE(at<GridView>(&p, "tvOrden")->columnByName("tvOrdenLoteNroCalc")->Visible());
        EXPECT_EQ(s(tick(p, 2)), "No se ha especificado un número de Lote para el Producto");
        EXPECT_EQ(column(dataset(&p, "tbOrden"), "Repetir"), (QStringList{"N", "N", "N"}));
        dblClickCell(at<GridView>(&p, "tvOrden"), 2, QStringLiteral("tvOrdenCodigoProd"));
        fd::processEvents();
        EXPECT_EQ(column(dataset(&p, "tbOrden"), "Repetir"), (QStringList{"N", "N", "S"}));
        TClientDataSet* sel = dataset(&p, "tbOrdenSel");
        EXPECT_EQ(column(sel, "LoteNroCalc"), QStringList{"L7"});
        EXPECT_EQ(accept(&p), QString());
    });
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionLote")),
              (QStringList{"ProductoId=403", "CodigoProd=C01", "BodegaId=4"}));
}

TEST_F(PlanPickers, ANewPatientHasNothingToSelect)
{
    reply("THospital.getHistoriaAtencionPlan", Reply().table("result", {"IngresoId:I", "NombreTSer:S60", "FechaEnt:D"}, {}));
    pick({"HistoriaId=99", "IngresoId=1600"}, [this](TfrmBase& p) {
        EXPECT_EQ(at<QComboBox>(&p, "cbAtencion")->count(), 0);
        const int before = int(messages.texts().size());
        fd::clickButton(&p, QStringLiteral("btTodos"));
        EXPECT_EQ(messages.texts().mid(before), QStringList{"No hay ningún Medicamento / Procedimiento para seleccionar"});
        EXPECT_FALSE(at<CheckBox>(&p, "btTodos")->Checked());
        p.Close(mrCancel);
    });
    EXPECT_TRUE(calls("THospital.getHistoriaPlanesManejo").isEmpty());
}

// ---------------------------------------------------------------- exams

class ExamPicker : public PlanPickers {
protected:
    void SetUp() override
    {
        PlanPickers::SetUp();
        reply("THospital.getExamenesClinicos",
              Reply().table("result", {"TipoExamen:S4", "NombreTipoEx:S60", "ExamenId:I", "OrdenGrp:I", "ItemId:I",
                                       "RegimenCont:S1", "RegimenSubs:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd:S80",
                                       "Cantidad:C"},
                            {{"QS", "QUIMICA", 1, 2, 2, "S", "S", 501, "903841", "GLICEMIA", QVariant()},
                             {"QS", "QUIMICA", 2, 2, 1, "S", "N", 502, "903895", "CREATININA", 2},
                             {"HM", "HEMATOLOGIA", 3, 1, 1, "S", "N", 503, "902210", "HEMOGRAMA", 1}}));
    }
    QString tickExam(TfrmBase& picker, int row)
    {
        auto* grid = at<GridView>(&picker, "tvExamen");
        const int before = int(messages.texts().size());
        grid->toggleCheck(row, grid->columnByName(QStringLiteral("tvExamenSelect")));
        fd::processEvents();
        return messages.texts().mid(before).join('\n');
    }
};

TEST_F(ExamPicker, ExamsByTypeAndRegime)
{
    pick({"Regimen=2", "ProcedimPOS=S"}, [this](TfrmBase& p) {
        EXPECT_EQ(lastParams("THospital.getExamenesClinicos"), QStringList{});
        // The group order gives the types; the subsidized regime leaves out what it does not cover.
        EXPECT_EQ(items(&p, "cbTipoExamen"), (QStringList{"HEMATOLOGIA", "QUIMICA"}));
        TClientDataSet* catalogo = dataset(&p, "tbDetalle");
        EXPECT_TRUE(catalogo->IsEmpty());
        EXPECT_EQ(choose(&p, "cbTipoExamen", "QS"), QString());
        EXPECT_EQ(column(catalogo, "NombreProd"), QStringList{"GLICEMIA"});
        EXPECT_EQ(catalogo->FieldByName("Cantidad")->AsCurrency(), Currency::fromInt(1));
        EXPECT_EQ(s(accept(&p)), "No se ha seleccionado ningún examen para cargar a la lista");
        EXPECT_EQ(tickExam(p, 0), QString());
        EXPECT_EQ(tickExam(p, 0), QString());
        TClientDataSet* sel = dataset(&p, "tbExamenSel");
        EXPECT_TRUE(sel->IsEmpty());
        fd::clickButton(&p, QStringLiteral("btTodos"));
        fd::clickButton(&p, QStringLiteral("btTodos"));
        fd::clickButton(&p, QStringLiteral("btTodos"));   // checked twice: copied once
        EXPECT_EQ(column(sel, "CodigoProd"), QStringList{"903841"});
        EXPECT_FALSE(at<QWidget>(&p, "pnMedico")->isVisibleTo(&p));
        EXPECT_EQ(accept(&p), QString());
    }, kExam);
    EXPECT_EQ(pickedResults, (QStringList{"Ordenes", "Medico"}));
}

TEST_F(ExamPicker, AnOrderOutsideThePlanTakesNoExam)
{
    pick({"Regimen=1", "ProcedimPOS=N", "Medico=S"}, [this](TfrmBase& p) {
        EXPECT_EQ(s(tickExam(p, 0)),
                  "No es posible agregar el Servicio a la Orden. No se permite Servicios POS y No POS en la misma Orden");
        EXPECT_EQ(column(dataset(&p, "tbDetalle"), "Select"), QStringList{"N"});
        const int before = int(messages.texts().size());
        fd::clickButton(&p, QStringLiteral("btTodos"));
        EXPECT_EQ(messages.texts().size(), before + 1);
        EXPECT_TRUE(dataset(&p, "tbExamenSel")->IsEmpty());
        p.Close(mrCancel);
    }, kExam);
    // The professional is asked for when the opener says so.
    pick({"Regimen=1", "Medico=S"}, [this](TfrmBase& p) {
        EXPECT_EQ(tickExam(p, 0), QString());
        EXPECT_EQ(s(accept(&p)), "No se ha especificado Profesional para los exàmenes seleccionados");
        // A code not found is not taken for a professional when accepting.
        const QString invalido = QStringLiteral("El Código de Usuario especificado no es un código de usuario válido");
        EXPECT_EQ(typeInto(&p, "dbMedicoId", "NADIE"), invalido);
        EXPECT_EQ(accept(&p), invalido);
        EXPECT_TRUE(pickedResults.isEmpty());
        EXPECT_EQ(typeInto(&p, "dbMedicoId", "MED77"), QString());
        EXPECT_EQ(accept(&p), QString());
    }, kExam);
    EXPECT_EQ(pickedResults, (QStringList{"Ordenes", "Medico"}));
}

} // namespace
} // namespace padm
