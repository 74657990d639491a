// "Procedimiento": one procedure of a dental control visit on one tooth, edited on a copy
// of the opener's current line and handed back as "Registro" with the operation. A new
// line proposes the procedure of the chosen dental action for the tooth; the treated
// surfaces are marked on the tooth's picture (the quantity follows the surfaces marked in
// this opening); the diagnosis is required; inside a promotion-and-prevention programme
// the server confirms the patient's right to the procedure before the line goes back.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/dentalforms/DentalFormsForms.h"
#include "health/dentalforms/DentalLines.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramPanel.h"
#include "health/dentalforms/odontogram/ToothPainter.h"
#include "health/dentalforms/odontogram/TreatmentPlan.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>

#include <bit>

namespace {

const CatalogEditorSpec kProc{
    .formClass = "TfrmDentalFormsProc",
    .caption = "Procedimiento",
    .page = " Procedimiento ",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmDentalForms(AOwner); },
    .keys = {"LastItemId", "DienteId", "Diagnostico", "DatoTecn3", "Ionometro", "Resina", "Amalgama", "HistoriaId",
             "ProgPyPId", {"FechaAtn", EditorKey::Str}, {"AmalgamaEmp", EditorKey::Str}},
    .fields = {{.objectName = "dbDienteId", .field = "DatoTecn1", .label = "Pieza Dental :", .kind = EditorKind::Spin,
                .maxValue = 99},
               {.objectName = "dbCodigoProc", .field = "CodigoProd", .label = "Procedimiento :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento", .lookupParams = {{"ProgPyPId", ctx("ProgPyPId")}}, .nameField = "NombreProd",
                .upperCase = true},
               {.objectName = "dbCantidad", .field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Spin,
                .maxValue = 9999},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :"},
               {.objectName = "dbDiagnostico", .field = "Diagnostico", .label = "Diagnóstico * :", .kind = EditorKind::Lookup,
                .lookup = "BuscarDiagnostico", .nameField = "NombreDiag", .upperCase = true},
               {.objectName = "cbFinalizado", .field = "Finalizado",
                .label = "Procedimiento Finalizado. (El procedimiento se efectuó completamente)", .kind = EditorKind::Check}},
    .lockedOnModify = {"dbCodigoProc"},
    .required = {{.objectName = "dbCodigoProc", .message = "No se ha especificado el Código del Procedimiento"},
                 {.objectName = "dbDiagnostico", .message = "No se ha especificado el Diagnóstico"}},
    .checks = {[] {
        CodeCheck c = diagnosisRecordCheck(QStringLiteral("dbDiagnostico"));
        c.runWhenEmpty = true;
        return c;
    }()},
    .line = LineEditorSpec{.rowName = "Evolucion", .resultName = "Registro"},
};

// The colour the surfaces of an action are painted in (white for the actions without
// surfaces).
QColor colourOf(int AAction)
{
    switch (AAction) {
    case 3: return QColor(87, 87, 87);
    case 4:
    case 26: return QColor(0, 0, 255);
    case 41: return QColor(30, 144, 255);
    case 42: return QColor(46, 139, 87);
    default: return QColor(255, 255, 255);
    }
}

bool marksSurfaces(int AAction)
{
    return AAction == 3 || AAction == 4 || AAction == 26 || AAction == 41 || AAction == 42;
}

class TfrmDentalFormsProc : public CatalogEditorForm {
public:
    explicit TfrmDentalFormsProc(QObject* AOwner) : CatalogEditorForm(kProc, AOwner) {}

protected:
    void afterBuild() override
    {
        FDienteId = keyInt(QStringLiteral("DienteId"));
        FDiagnostico = keyInt(QStringLiteral("Diagnostico"));
        FSuperficie = keyInt(QStringLiteral("DatoTecn3"));
        FIonometro = keyInt(QStringLiteral("Ionometro"));
        FResina = keyInt(QStringLiteral("Resina"));
        FAmalgama = keyInt(QStringLiteral("Amalgama"));
        FProgPyPId = keyInt(QStringLiteral("ProgPyPId"));
        for (const auto& [from, to] : {std::pair{"dbNombreProd", "lbNombreProc"}, std::pair{"dbNombreDiag", "lbNombreDiag"}})
            if (auto* label = findChild<QLabel*>(QString::fromLatin1(from)))
                label->setObjectName(QString::fromLatin1(to));
        for (const char* name : {"dbDienteId", "dbCantidad"})
            control(QString::fromLatin1(name))->setEnabled(false);
        bindProcedureCheck();
        // The tooth's picture beside the editors, hidden until the action marks surfaces.
        imDiente = new ToothImage(0, QStringLiteral("imDiente"), tsCaptura());
        imDiente->hide();
        imDiente->OnClick = [this](int, const QPoint& p) { imDienteClick(p); };
        if (auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout()))
            grid->addWidget(imDiente, 0, grid->columnCount(), 4, 1, Qt::AlignTop);
        dentalLineFields(*tbRegistro(), true);
    }

    // A new line: the action on the tooth, its surfaces so far, the proposed procedure.
    void onNewRecord(TClientDataSet& ARec) override
    {
        if (FDienteId == 0)
            for (const char* name : {"dbDienteId", "dbCantidad"})
                control(QString::fromLatin1(name))->setEnabled(true);
        ARec.FieldByName(QStringLiteral("ItemId"))->SetAsInteger(keyInt(QStringLiteral("LastItemId")) + 1);
        ARec.FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(1);
        ARec.FieldByName(QStringLiteral("DatoTecn1"))->SetAsInteger(FDienteId);
        ARec.FieldByName(QStringLiteral("DatoTecn2"))->SetAsInteger(FDiagnostico);
        ARec.FieldByName(QStringLiteral("Finalizado"))->SetAsString(QStringLiteral("S"));
        ActualizarDiente();
        FSuperficieBase = FSuperficie;
        QString codigo = TreatmentPlan::procedureOfAction(FDiagnostico, FDienteId,
                                                          keyStr(QStringLiteral("AmalgamaEmp")) == QLatin1String("S"));
        if (FDiagnostico == 52)
            control(QStringLiteral("dbCantidad"))->setEnabled(true);
        TClientDataSet* trabajo = tbTrabajo();
        if (FDiagnostico == 54) {
            // The varnish is billed under its own code when the catalogue has it.
            {
                TTCPClientCall call(svrCont(), QStringLiteral("getProductoXCodigo"), QStringLiteral("THospital"));
                call->AddParam(QStringLiteral("CodigoProd"), QStringLiteral("997106"));
                trabajo->Close();
                call->getDataSet(trabajo);
            }
            codigo = trabajo->Active() && !trabajo->IsEmpty() ? QStringLiteral("997106") : QStringLiteral("C00015");
        }
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getProductoXCodigoCCos"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("CodigoProd"), codigo);
            trabajo->Close();
            call->getDataSet(trabajo);
        }
        if (trabajo->Active() && !trabajo->IsEmpty())
            for (const char* f : {"ProductoId", "CodigoProd", "NombreProd", "TipoRegId", "Concepto"})
                if (TField* from = trabajo->FindField(QString::fromLatin1(f)))
                    if (TField* to = ARec.FindField(QString::fromLatin1(f)))
                        copyFieldValue(from, to);
    }

    // The line as opened: its action and surfaces; the picture for the actions that mark
    // surfaces, painted from the line (over the tooth's surfaces in that material, for a
    // new line).
    void afterLoad() override
    {
        TClientDataSet* rec = tbRegistro();
        if (rec->Active() && !rec->IsEmpty()) {
            FDiagnostico = Odontogram::value(*rec, "DatoTecn2");
            FSuperficie = Odontogram::value(*rec, "DatoTecn3");
        }
        imDiente->setVisible(marksSurfaces(FDiagnostico));
        DibujarDiente();
    }

    void extraChecks() override
    {
        TClientDataSet* rec = tbRegistro();
        if (FProgPyPId > 0) {
            TTCPClientCall call(svrCont(), QStringLiteral("ValidarDerechosPyP"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("HistoriaId"), keyInt(QStringLiteral("HistoriaId")));
            call->AddParam(QStringLiteral("ProgPyPId"), FProgPyPId);
            call->AddParam(QStringLiteral("ProductoId"), int64_t(rec->FieldByName(QStringLiteral("ProductoId"))->AsLargeInt()));
            QDateTime fecha;
            TryStrToDateTime(keyStr(QStringLiteral("FechaAtn")), fecha);
            call->AddParam(QStringLiteral("FechaNov"), fecha);
            call->ExecuteUpdate();
        }
        if (imDiente->isVisible() && FSuperficie == 0)
            RaiseException(control(QStringLiteral("dbDescripcion")),
                           QStringLiteral("No se ha especificado la superficie o superficies que fueron tratadas"));
    }

private:
    // The procedure code: within a programme, the programme's procedure (by the stage of
    // the row chosen in the list); otherwise any service of the catalogue.
    void bindProcedureCheck()
    {
        auto* combo = qobject_cast<LookupComboBox*>(control(QStringLiteral("dbCodigoProc")));
        CodeCheck c = productCheck(QStringLiteral("dbCodigoProc"), kDentalProductTexts,
                                   FProgPyPId > 0 ? QStringLiteral("getProductoXCodigoPyP")
                                                  : QStringLiteral("getProductoXCodigoCCos"));
        c.assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                    {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")},
                    {QStringLiteral("TipoRegId"), QStringLiteral("TipoRegId")},
                    {QStringLiteral("Concepto"), QStringLiteral("Concepto")}};
        if (FProgPyPId > 0) {
            c.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("ProgPyPId"), .value = QString::number(FProgPyPId)},
                        {.src = CodeCheckParam::Computed,
                         .name = QStringLiteral("RegistroId"),
                         .compute = [combo] { return QString::number(registroDeLista(combo)); }},
                        {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
            c.assign.append({QStringLiteral("RegistroId"), QStringLiteral("RegistroId")});
        }
        bindCodeCheck(*DataEditor::of(combo), std::move(c), codeCheckEnv());
    }

    // The programme stage (RegistroId) of the row focused in the procedure list, or of the
    // row of the code typed; 0 when there is none.
    static int registroDeLista(LookupComboBox* ACombo)
    {
        TDataSource* source = ACombo ? ACombo->Properties().ListSource : nullptr;
        TClientDataSet* rows = source ? source->DataSet() : nullptr;
        if (!rows || !rows->Active() || !rows->FindField(QStringLiteral("RegistroId")))
            return 0;
        int row = ACombo->listCurrentRow();
        if (row < 0)
            row = ACombo->rowOfText();
        if (row < 0 || row >= rows->RecordCount())
            return 0;
        const int keep = rows->RecNo();
        rows->SetRecNo(row + 1);
        const int registro = rows->FieldByName(QStringLiteral("RegistroId"))->AsInteger();
        if (keep > 0)
            rows->SetRecNo(keep);
        return registro;
    }

    // The tooth's surfaces in the action's material, from the lines of that tooth the
    // opener holds (the last of each material counts).
    void ActualizarDiente()
    {
        TClientDataSet* detalle = lineMode() ? lineMode()->source() : nullptr;
        if (detalle && detalle->Active()) {
            const TBookmark keep = detalle->GetBookmark();
            for (detalle->First(); !detalle->Eof(); detalle->Next()) {
                if (Odontogram::value(*detalle, "DatoTecn1") != FDienteId)
                    continue;
                const int mask = Odontogram::value(*detalle, "DatoTecn3");
                switch (Odontogram::value(*detalle, "DatoTecn2")) {
                case 3: FAmalgama = mask; break;
                case 4: FResina = mask; break;
                case 41: FIonometro = mask; break;
                case 42: FCemento = mask; break;
                default: break;
                }
            }
            detalle->GotoBookmark(keep);
        }
        switch (FDiagnostico) {
        case 42:
            // Surfaces restored in another material are no longer cement.
            if (FCemento > 0)
                FSuperficie = FCemento;
            for (int otro : {FIonometro, FResina, FAmalgama})
                if (otro > 0)
                    FSuperficie &= ~(otro & (1 | 2 | 4 | 8 | 16));
            break;
        case 41:
            if (FIonometro > 0)
                FSuperficie = FIonometro;
            break;
        case 3:
            if (FAmalgama > 0)
                FSuperficie = FAmalgama;
            break;
        case 4:
            if (FResina > 0)
                FSuperficie = FResina;
            break;
        default: break;
        }
    }

    // The picture from the blank outline: the tooth's surfaces so far (a new line), then
    // the line's own.
    void DibujarDiente()
    {
        QImage picture = ToothPainter::basePicture();
        ToothPainter painter(picture);
        for (int set : {FSuperficieBase, FSuperficie}) {
            if (FDiagnostico == 26)
                painter.strokes(set, colourOf(FDiagnostico));
            else
                painter.regions(set, colourOf(FDiagnostico));
        }
        imDiente->setPicture(picture);
    }

    void imDienteClick(const QPoint& APunto)
    {
        if (lineMode() && lineMode()->readOnly())
            return;
        const int bit = Odontogram::procedureHitTest(APunto);
        if (bit == 0)
            return;
        if (FSuperficie & bit) {
            FSuperficie &= ~bit;
            if (FSuperficieI > 0 && (FSuperficieI & bit))
                FSuperficieI &= ~bit;
        } else {
            FSuperficie |= bit;
            FSuperficieI |= bit;
        }
        DibujarDiente();
        const int cantidad = FDiagnostico == 26 ? 1 : std::popcount(unsigned(FSuperficieI & 127));
        TClientDataSet* rec = tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("DatoTecn3"))->SetAsInteger(FSuperficie);
        if (cantidad > 0)
            rec->FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(cantidad);
        rec->Post();
    }

    ToothImage* imDiente = nullptr;
    int FDienteId = 0;
    int FDiagnostico = 0;
    int FSuperficie = 0;       // the line's surfaces
    int FSuperficieI = 0;      // the surfaces marked in this opening
    int FSuperficieBase = 0;   // the tooth's surfaces in that material (a new line), shown under
    int FIonometro = 0, FResina = 0, FAmalgama = 0, FCemento = 0;
    int FProgPyPId = 0;
};

} // namespace

TfrmBase* newTfrmDentalFormsProc(QObject* AOwner) { return new TfrmDentalFormsProc(AOwner); }
