#include "health/patientsafetyforms/common/SafetyRecordForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <memory>

using FormControls::tableText;

void followInRow(QWidget* AControl, std::initializer_list<QWidget*> AMore)
{
    FormControls::putBeside(AControl, AMore);
}

namespace {

const QString kAdmissionLibrary = QStringLiteral("PATIENTADMISSION.BPL");

// The care-event table every scale record shares, with the row's own values.
CareEventSpec careSpecFor(const SafetyRecordSpec& s)
{
    CareEventSpec c;
    c.className = tableText(s.className);
    c.caption = tableText(s.caption);
    // Rights are asked on the admission's program, and the edit copy opens under its name.
    c.library = kAdmissionLibrary;
    c.defaultFormId = s.defaultFormId;
    c.editLibrary = tableText(s.editLibrary);
    c.openMethod = tableText(s.openMethod);
    QList<CareResult> opening{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                              careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad"))};
    for (const char* table : s.openTables) {
        const QStringList parts = tableText(table).split(QLatin1Char(':'));
        opening << careTable(parts.value(0), parts.value(1));
    }
    // The catalogues keep their fields: the rows are copied in by field name.
    QList<CareMerge> merges;
    for (const SafetyCatalog& cat : s.catalogs) {
        opening << careRows(tableText(cat.result), tableText(cat.dataset));
        merges << CareMerge{tableText(cat.result), tableText(cat.dataset), QStringLiteral("Codigo")};
    }
    if (s.readsServerTime) {
        opening << careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"));
        opening << careServerTime(QStringLiteral("FechaSys"));
    }
    c.openResults = opening;
    c.readsServerTime = s.readsServerTime;
    c.loadMethod = tableText(s.loadMethod);
    c.loadMerges = merges;
    c.saveMethod = tableText(s.saveMethod);
    c.novedadFirst = s.novedadFirst;
    QList<CareParam> save{careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                          careParam(CareParam::FormId), careParam(CareParam::DatosForm)};
    if (s.sendsFechaIni)
        save << careMember(QStringLiteral("FechaIni"));
    for (const SafetyCatalog& cat : s.catalogs)
        save << careDataSet(tableText(cat.result), tableText(cat.dataset));
    if (s.valuesParam)
        save << careDataSet(tableText(s.valuesParam), QStringLiteral("tbAtencion"));
    c.saveParams = save;
    c.printMethod = QStringLiteral("getNovedadConsultaImpr");
    c.printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)};
    c.printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))};
    c.reportCode = tableText(s.reportCode);
    if (s.report.empty()) {
        c.reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                            {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                            {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                            {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}};
    } else {
        QList<CareReportData> report;
        for (const SafetyReportData& d : s.report)
            report << CareReportData{tableText(d.name), tableText(d.dataset)};
        c.reportDataSets = report;
    }
    c.lockNoun = tableText(s.lockNoun);
    // A scale is opened by its list whatever the admission's state, and anyone with the
    // right may modify it within the edit time.
    c.forceViewWhenClosed = false;
    c.hideEditWhenLocked = false;
    c.editRule = CareEditRule::OpenAdmission;
    c.notificationReminder = false;
    QList<CareRight> rights;
    if (s.editCopy)
        rights << CareRight{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}};
    rights << CareRight{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}};
    if (s.ownerCheck) {
        // "ACT" lets the user modify the records of other professionals.
        rights << CareRight{.option = QStringLiteral("ACT")};
        c.ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional");
    }
    c.rights = rights;
    c.prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults};
    c.historyBar = false;
    c.attentionTime = false;
    c.registroPage = false;
    c.viewSkin = false;
    c.focusControl = tableText(s.focusControl);
    c.toolbar = s.editCopy ? QStringList{QStringLiteral("acEditar"), QStringLiteral("acImprimir")}
                           : QStringList{QStringLiteral("acImprimir")};
    return c;
}

// Built once per row, for the life of the module.
const CareEventSpec& careSpecOf(const SafetyRecordSpec& s)
{
    static std::map<const SafetyRecordSpec*, std::unique_ptr<CareEventSpec>> built;
    std::unique_ptr<CareEventSpec>& slot = built[&s];
    if (!slot)
        slot = std::make_unique<CareEventSpec>(careSpecFor(s));
    return *slot;
}

} // namespace

SafetyRecordForm::SafetyRecordForm(const SafetyRecordSpec& ASpec, QObject* AOwner)
    : CareEventForm(careSpecOf(ASpec), AOwner), FRecord(ASpec)
{
    if (FRecord.size.isValid())
        resize(FRecord.size);
    buildPages(RecordLayout(FRecord.layout));
    buildCatalogs();
    // The summary the list shows is saved with the record but never shown.
    for (QWidget* memo : findChildren<QWidget*>())
        if (memo->objectName().compare(QLatin1String("DatoGrid1"), Qt::CaseInsensitive) == 0
            || memo->objectName().compare(QLatin1String("DatoGrid2"), Qt::CaseInsensitive) == 0) {
            memo->hide();
            if (QLabel* label = FormControls::labelOf(memo))
                label->hide();
        }

    acImprimir->setText(QStringLiteral("Imprimir"));
    acEditar->setText(QStringLiteral("Modificar Atención"));
    if (!FRecord.editCopy)
        acEditar->setExecuteHandler({});

    // The print button takes the place of "Aceptar" in view mode.
    btImprimirEv = new QToolButton(pnAceptar);
    btImprimirEv->setObjectName(QStringLiteral("btImprimirEv"));
    btImprimirEv->setDefaultAction(acImprimir);
    btImprimirEv->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(btImprimirEv);
    menu->addAction(acImprimir);
    menu->addAction(acPreliminar);
    menu->addSeparator();
    menu->addAction(acDiseno);
    btImprimirEv->setMenu(menu);
    btImprimirEv->setPopupMode(QToolButton::MenuButtonPopup);
    if (auto* bar = qobject_cast<QHBoxLayout*>(pnAceptar->layout()))
        bar->insertWidget(bar->indexOf(btAceptar), btImprimirEv);

    for (const char* name : FRecord.scored)
        onClick(QString::fromLatin1(name), [this] { rescore(); });
}

SafetyRecordForm::~SafetyRecordForm() = default;

ClinicalDataModule* SafetyRecordForm::createDataModule()
{
    auto* dm = new TdmPatientSafetyForms(this);
    for (const char* table : FRecord.openTables)
        dm->addDataSet({.name = tableText(table).section(QLatin1Char(':'), 1)});
    for (const SafetyCatalog& cat : FRecord.catalogs) {
        TClientDataSet* rows = dm->addDataSet({.name = tableText(cat.dataset),
                                               .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                                          {QStringLiteral("Nombre"), ftString, 120},
                                                          {QStringLiteral("Descripcion"), ftString, 300},
                                                          {QStringLiteral("Indicador"), ftString, 2}}});
        const QString answer = tableText(cat.newAnswer);
        rows->OnNewRecord = [answer](TClientDataSet& ds) { ds.FieldByName(QStringLiteral("Indicador"))->SetAsString(answer); };
        auto* source = new TDataSource(this);
        source->setObjectName(QStringLiteral("ds") + tableText(cat.grid));
        source->SetDataSet(rows);
        catalogGrid(tableText(cat.grid))->setDataSource(source);
    }
    return dm;
}

void SafetyRecordForm::buildCatalogs()
{
    for (const SafetyCatalog& cat : FRecord.catalogs) {
        QWidget* page = FormControls::control(this, tableText(cat.page));
        const QString name = tableText(cat.grid);
        auto* grid = new GridView(page, name);
        if (QVBoxLayout* content = RecordLayout::pageContent(page))
            content->addWidget(grid, 1);
        else if (page->layout())
            page->layout()->addWidget(grid);
        setGridParams(grid);
        const int codeBand = grid->addBand(tableText(cat.codeCaption));
        const int nameBand = grid->addBand(tableText(cat.nameCaption));
        const int answerBand = grid->addBand(tableText(cat.answerCaption));
        GridColumn* code = grid->addColumn(name + QStringLiteral("Codigo"), QStringLiteral("Codigo"), tableText(cat.codeCaption), 70);
        code->Band = codeBand;
        code->Alignment = Qt::AlignHCenter;
        GridColumn* nombre = grid->addColumn(name + QStringLiteral("Nombre"), QStringLiteral("Nombre"), tableText(cat.nameCaption), 420);
        nombre->Band = nameBand;
        nombre->Kind = GridCellKind::MultiLineText;
        // Three boxes on one answer work as one choice: a chosen box stays chosen when
        // clicked again.
        const QList<std::pair<QString, QString>> answers =
            cat.threeWay ? QList<std::pair<QString, QString>>{{QStringLiteral("SI"), QStringLiteral("SI")},
                                                               {QStringLiteral("NO"), QStringLiteral("NO")},
                                                               {QStringLiteral("NA"), QStringLiteral("N/A")}}
                         : QList<std::pair<QString, QString>>{{QStringLiteral("S"), QString()}};
        for (const auto& [value, caption] : answers) {
            GridColumn* box = grid->addColumn(name + QStringLiteral("Indicador") + (cat.threeWay ? value : QString()),
                                              QStringLiteral("Indicador"), caption, 45);
            box->Band = answerBand;
            box->Kind = GridCellKind::Check;
            box->Alignment = Qt::AlignHCenter;
            box->ValueChecked = value;
            box->ValueUnchecked = cat.threeWay ? value : QStringLiteral("N");
            box->Options.Editing = true;
            box->Options.Filtering = false;
        }
        if (!cat.typingFilters)
            grid->OnKeyPress = [](QKeyEvent* e) {
                // Typing does not open the filter row of this grid.
                const QString t = e->text();
                if (t.size() == 1 && t[0].isLetterOrNumber() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                    e->accept();
            };
    }
}

GridView* SafetyRecordForm::catalogGrid(const QString& AName) const
{
    return findChild<GridView*>(AName);
}

void SafetyRecordForm::giveBackMenuRoom()
{
    if (FShrunk)
        return;
    FShrunk = true;
    resize(width(), height() - pnMenu->sizeHint().height());
}

void SafetyRecordForm::onClick(const QString& AName, std::function<void()> fn)
{
    QWidget* w = FormControls::control(this, AName);
    if (auto* group = qobject_cast<RadioGroup*>(w)) {
        std::function<void()> before = std::move(group->OnClick);
        group->OnClick = [before = std::move(before), fn = std::move(fn)] {
            if (before)
                before();
            fn();
        };
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // clicked() comes from the user alone: a value set by code or loaded runs nothing.
        connect(box, &QCheckBox::clicked, this, [fn = std::move(fn)] { guarded(fn); });
    }
}

QString SafetyRecordForm::answer(const QString& AName) const
{
    return FormControls::valueText(FormControls::control(const_cast<SafetyRecordForm*>(this), AName));
}

void SafetyRecordForm::setAnswer(const QString& AName, const QString& AValue)
{
    FormControls::setValue(FormControls::control(this, AName), AValue);
}

QStringList SafetyRecordForm::answers(std::span<const char* const> ANames) const
{
    QStringList out;
    for (const char* name : ANames)
        out << answer(QString::fromLatin1(name));
    return out;
}

void SafetyRecordForm::showScore(const ScaleResult& AResult, const QString& ATotal, const QString& ARisk)
{
    setAnswer(ATotal, QString::number(qint64(AResult.score)));
    setAnswer(ARisk, AResult.label);
    setAnswer(QStringLiteral("DatoGrid1"), Scales::scoreSummary(AResult));
}

void SafetyRecordForm::rescore()
{
    if (FRecord.score)
        FRecord.score(*this);
}

// ---------------------------------------------------------------- modes

void SafetyRecordForm::memberDefaults()
{
    FNovedadId = 0;
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (!novedad->Active() || !novedad->FindField(QStringLiteral("IngresoId"))
        || !novedad->FindField(QStringLiteral("NovedadId"))) {
        novedad->Close();
        novedad->FieldDefs().Clear();
        novedad->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        novedad->FieldDefs().Add(QStringLiteral("NovedadId"), ftInteger);
        novedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
        novedad->CreateDataSet();
    }
    novedad->EmptyDataSet();
    novedad->Append();
    novedad->FieldByName(QStringLiteral("IngresoId"))->SetValue(FIngresoId);
    novedad->FieldByName(QStringLiteral("NovedadId"))->SetValue(0);
    novedad->Post();
}

void SafetyRecordForm::beforeSave()
{
    if (FRecord.valuesParam)
        TFormUtil::generarTableData(this, dataset(QStringLiteral("tbDatosForm")),
                                    dataset(QStringLiteral("tbAtencion")));
}

void SafetyRecordForm::CrearRegistroNuevo()
{
    btImprimirEv->hide();
    if (FRecord.shrinkAlways)
        giveBackMenuRoom();
    CareEventForm::CrearRegistroNuevo();
}

void SafetyRecordForm::ModificarRegistro()
{
    // The scales make no owner check: any nurse with the right corrects one within the
    // edit time. The records that do refuse another professional's record without "ACT".
    if (FRecord.ownerCheck && !FHistorico) {
        TField* owner = dmLocal->tbNovedad->Active() ? dmLocal->tbNovedad->FindField(QStringLiteral("ResponsId")) : nullptr;
        if (!owner || owner->IsNull() || owner->AsInteger() != FUsuarioId)
            throw AppError(spec().ownershipMessage);
    }
    btImprimirEv->hide();
    if (FRecord.shrinkAlways)
        giveBackMenuRoom();
    if (FRecord.lockNoun)
        dmLocal->BloquearModificacion(tableText(FRecord.lockNoun));
    if (FRecord.focusControl)
        setFocusCtl(FormControls::control(this, QString::fromLatin1(FRecord.focusControl)));
}

void SafetyRecordForm::ConsultarRegistro()
{
    btAceptar->hide();
    btImprimirEv->show();
    setControlReadOnly(pcAtencion, true);
    // The records with an edit copy keep its bar hidden and give its room back.
    if (FRecord.editCopy || FRecord.shrinkAlways)
        giveBackMenuRoom();
}

void SafetyRecordForm::MostrarDatosForm()
{
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadMin")));
}

void SafetyRecordForm::ValidarDatosEntrada()
{
    for (size_t i = 0; i < FRecord.required.size() && i < FRecord.requiredItems.size(); ++i) {
        const QString name = QString::fromLatin1(FRecord.required[i]);
        const QString refusal = Scales::firstUnanswered({answer(name)}, FRecord.requiredItems.subspan(i, 1), FRecord.zeroIsAnswer);
        if (!refusal.isEmpty())
            RaiseException(FormControls::control(this, name), refusal);
    }
}
