#include "health/clinicalrecordforms/frmClinicalRecordFormsExamUnt.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalrecordforms/ClinicalAttachmentPanel.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/TemplatePicker.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RichTextEdit.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsExam(QObject* AOwner) { return new TfrmClinicalRecordFormsExam(AOwner); }

namespace {

using FormHelpers::fieldInt;

// The largest result the form writes (its RTF text).
constexpr qsizetype kExamMaxResultado = 1024 * 1024;

const CareEventSpec kExamen{
    .className = QStringLiteral("TfrmClinicalRecordFormsExam"),
    .caption = QStringLiteral("Resultado"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 7,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Adjuntos"), QStringLiteral("tbArchivos"), QStringLiteral("tbArchivosFld")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadLab"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careMember(QStringLiteral("ArchivoId")), careParam(CareParam::FechaIni),
                   careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CLINICALRECORDFORMSEX"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Resultado"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")}},
    .lockNoun = QStringLiteral("El Resultado"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
               {.option = QStringLiteral("AYD"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("ACT")}},
    .diagnoses = careDiagnoses(2),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    .designApart = false,
};

const LayoutRow kExamDiagnostico[] = {
    {LayoutKind::Page, "tsDiagnostico", "  Diagnóstico  "},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
    {LayoutKind::List, "resultadomamografia", "Resultado de mamografia :",
     "No aplica=0|BIRADS 0=1|BIRADS 1=2|BIRADS 2=3|BIRADS 3=4|BIRADS 4=5|BIRADS 5=6|BIRADS 6=7|Riesgo no evaluado=21", 1},
    {LayoutKind::Label, "RecomendacionResultado"},
};

// By the classification's position in its list.
const char* const kExamRecomendaciones[] = {
    "No aplica",
    "Necesidad de nuevo estudio imageneológico o mamograma previo para la evaluación",
    "Negativo",
    "Hallazgo benignos",
    "Probablemente benignos",
    "Anormalidad sospechosa",
    "Altamente sospechoso de malignidad",
    "Malignidad por biopsia conocida",
    "Riesgo conocido",
};

// The record's variables the form writes itself, as the server keeps them.
const QString kVarRtf = QStringLiteral("resultadoexamenrtf");
const QString kVarTexto = QStringLiteral("resultadoexamen");
const QString kVarDicom = QStringLiteral("dicomid");

// The value of a variable's row, written in place (a row is added when missing).
void setExamVariable(TClientDataSet* ADatos, const QString& AName, const QString& AValue)
{
    if (ADatos->Locate(QStringLiteral("NombreVar"), AName))
        ADatos->Edit();
    else {
        ADatos->Append();
        ADatos->FieldByName(QStringLiteral("NombreVar"))->SetAsString(AName);
    }
    ADatos->FieldByName(QStringLiteral("ValorStr"))->SetAsString(AValue);
    if (TField* num = ADatos->FindField(QStringLiteral("ValorNum")))
        num->SetValue(0.0);
    ADatos->Post();
}

// The pictures, fields and other groups the text keeps as they came.
int examKeptGroups(const QList<RtfParagraph>& AParagraphs)
{
    int n = 0;
    for (const RtfParagraph& p : AParagraphs)
        for (const RtfRun& r : p.runs)
            n += r.isGroup() ? 1 : 0;
    return n;
}

} // namespace

TfrmClinicalRecordFormsExam::TfrmClinicalRecordFormsExam(QObject* AOwner) : CareEventForm(kExamen, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Resultado(s)"));
    acImprimir->setText(QStringLiteral("Imprimir Resultado(s)"));
    buildExamPages();
}

TfrmClinicalRecordFormsExam::~TfrmClinicalRecordFormsExam()
{
    // The editor's signals reach nothing of this form while it is taken down.
    if (editor)
        editor->editor()->disconnect(this);
}

void TfrmClinicalRecordFormsExam::buildExamPages()
{
    // The header: the result's service and, when the event has studies, the viewer.
    auto* head = new QWidget(pnDatos);
    head->setObjectName(QStringLiteral("pnResultado"));
    auto* h = new QHBoxLayout(head);
    h->setContentsMargins(4, 2, 4, 2);
    h->addWidget(new Label(QStringLiteral("Resultado :"), head, QStringLiteral("lbResultadoCap")));
    lbResultado = new Label(QString(), head, QStringLiteral("lbResultado"));
    lbResultado->setStyleSheet(QStringLiteral("font-weight: bold;"));
    h->addWidget(lbResultado, 1);
    pnEstudio = new QWidget(head);
    pnEstudio->setObjectName(QStringLiteral("pnEstudio"));
    auto* e = new QHBoxLayout(pnEstudio);
    e->setContentsMargins(0, 0, 0, 0);
    e->addWidget(new Label(QStringLiteral("Estudio :"), pnEstudio, QStringLiteral("lbEstudio")));
    cbEstudio = new QComboBox(pnEstudio);
    cbEstudio->setObjectName(QStringLiteral("cbEstudio"));
    cbEstudio->setEditable(false);
    cbEstudio->setMinimumWidth(220);
    e->addWidget(cbEstudio);
    btDicom = new QPushButton(QStringLiteral("Ver Imagenes"), pnEstudio);
    btDicom->setObjectName(QStringLiteral("btDicom"));
    e->addWidget(btDicom);
    connect(btDicom, &QPushButton::clicked, this, [this] { guarded([this] { btDicomClick(); }); });
    pnEstudio->hide();
    h->addWidget(pnEstudio);
    if (auto* box = qobject_cast<QVBoxLayout*>(pnDatos->layout()))
        box->insertWidget(0, head);

    TabSheet* page = addPage(QStringLiteral("tsResultado"), QStringLiteral("Resultado Procedimiento"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new ToolBar(page, QStringLiteral("mnEditor"));
    bar->setWindowTitle(QStringLiteral("Editor"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    acNegrilla = addAction(QStringLiteral("acNegrilla"), QStringLiteral("Negrilla"), QStringLiteral("Bold"));
    acCursiva = addAction(QStringLiteral("acCursiva"), QStringLiteral("Cursiva"), QStringLiteral("Italic"));
    acSubraya = addAction(QStringLiteral("acSubraya"), QStringLiteral("Subrayado"), QStringLiteral("Underline"));
    acFuente = addAction(QStringLiteral("acFuente"), QStringLiteral("Fuente"), QStringLiteral("Font"));
    acPlantilla = addAction(QStringLiteral("acPlantilla"), QStringLiteral("Plantilla(s)"), QStringLiteral("edit"), 0);
    for (Action* a : {acNegrilla, acCursiva, acSubraya})
        a->setCheckable(true);
    RichTextStyleButtons::addButtons(bar, acNegrilla, acCursiva, acSubraya, acFuente);
    bar->addSeparator();
    bar->addAction(acPlantilla);
    v->addWidget(bar);

    editor = new RichTextEdit(page, QStringLiteral("editor"));
    editor->toolBar()->hide();   // the form's own bar stands for it
    // Without a selection a style is for what is typed next.
    editor->setFormatsWordUnderCaret(false);
    editor->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(editor, 3);
    FEstilos = new RichTextStyleButtons(editor, acNegrilla, acCursiva, acSubraya, [this](QFont& font) {
        return FontDialogService::instance().getFont(font, this, QStringLiteral("Fuente"));
    });

    acNegrilla->setExecuteHandler([this](Action&) { acNegrillaExecute(); });
    acCursiva->setExecuteHandler([this](Action&) { acCursivaExecute(); });
    acSubraya->setExecuteHandler([this](Action&) { acSubrayaExecute(); });
    acFuente->setExecuteHandler([this](Action&) { acFuenteExecute(); });
    acPlantilla->setExecuteHandler([this](Action& a) { FPlantillas->open(a.Tag()); });
    acPlantilla->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && (FOperation == rcAdd || FOperation == rcMod)
                     && ingresoText(QStringLiteral("Estado")) == QLatin1String("AC"));
    });

    // A saved result takes no more files: only a new one collects them.
    FArchivos = new ClinicalAttachmentPanel(this, *acManager, page, ClinicalAttachmentPanel::Attaching::NewOnly);
    v->addWidget(FArchivos, 1);

    buildPages(RecordLayout(kExamDiagnostico));
    resultadomamografia = findChild<ImageComboBox*>(QStringLiteral("resultadomamografia"));
    RecomendacionResultado = findChild<Label*>(QStringLiteral("RecomendacionResultado"));
    RecomendacionResultado->setWordWrap(true);
    connect(resultadomamografia, &QComboBox::currentIndexChanged, this, [this] { resultadomamografiaChange(); });
}

ClinicalDataModule* TfrmClinicalRecordFormsExam::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void TfrmClinicalRecordFormsExam::setIniParams()
{
    CareEventForm::setIniParams();
    if (TdmBase* dm = dmData())
        if (auto* bar = findChild<ToolBar*>(QStringLiteral("mnEditor")))
            bar->setImages(dm->ilImages);
    RecomendacionResultado->setText(QString());
    // Pressed, the print button prints; its drop-down holds the preview and the design.
    if (btImprimir && btImprimir->menu())
        btImprimir->menu()->removeAction(acImprimir);
    // The view's edit button reads "Modificar R"; it runs "Modificar Resultado(s)" and
    // follows its state and picture.
    if (btEditar) {
        auto* modificar = new QAction(QStringLiteral("Modificar R"), btEditar);
        modificar->setObjectName(QStringLiteral("btEditarR"));
        const auto follow = [modificar, accion = static_cast<QAction*>(acEditar)] {
            modificar->setEnabled(accion->isEnabled());
            modificar->setVisible(accion->isVisible());
            modificar->setIcon(accion->icon());
        };
        connect(acEditar, &QAction::changed, modificar, follow);
        follow();
        connect(modificar, &QAction::triggered, this, [this] { guarded([this] { acEditar->execute(); }); });
        btEditar->setDefaultAction(modificar);
    }
}

void TfrmClinicalRecordFormsExam::afterOpeningCall()
{
    FPlantillas = new TemplatePicker(this, FFormId);
    FPlantillas->setDefaultMemo(editor->editor(), TemplatePicker::Placement::AtCaret);
    FArchivos->setRecord(static_cast<TdmClinicalRecordForms*>(dmLocal), FIngresoId, FNovedadId, FOperation);
    FArchivos->procesarImgArchivos();
}

void TfrmClinicalRecordFormsExam::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    setFocusCtl(editor->editor());
}

void TfrmClinicalRecordFormsExam::ModificarRegistro()
{
    // Another professional's result opens, but only a user with "ACT" changes it.
    const bool own = FHistorico || fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) == FUsuarioId;
    FArchivos->setEnabled(own);
    CareEventForm::ModificarRegistro();
    editor->setEnabled(own);
    editor->setReadOnly(!own);
    btAceptar->setEnabled(own);
    setFocusCtl(editor->editor());
}

void TfrmClinicalRecordFormsExam::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    if (auto* bar = findChild<ToolBar*>(QStringLiteral("mnEditor")))
        bar->hide();
    editor->setReadOnly(true);
    FArchivos->setButtonsVisible(false);
}

void TfrmClinicalRecordFormsExam::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    TClientDataSet* novedad = dmLocal->tbNovedad;
    lbResultado->setText(FormHelpers::fieldText(novedad, QStringLiteral("CodigoProd")) + QStringLiteral(" - ")
                         + FormHelpers::fieldText(novedad, QStringLiteral("NombreProd")));
    if (ingresoText(QStringLiteral("Estado")) != QLatin1String("AC"))
        btAceptar->setEnabled(false);
    // The studies of the event, one per line; the first chosen.
    cbEstudio->clear();
    for (const QString& id : FDicomId.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts))
        cbEstudio->addItem(id);
    if (cbEstudio->count() > 0)
        cbEstudio->setCurrentIndex(0);
    pnEstudio->setVisible(!FDicomId.isEmpty());
    const QString base = getIniParam(QStringLiteral("CLIENT"), QStringLiteral("VisorImagenes"), getProgramIniFile(), QString());
    btDicom->setEnabled(!viewerUrl(base, QStringLiteral("x")).isEmpty());
}

void TfrmClinicalRecordFormsExam::CargarDatosForm()
{
    CareEventForm::CargarDatosForm();
    loadEditor();
    MostrarDatosForm();
}

void TfrmClinicalRecordFormsExam::loadEditor()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    FDicomId = TFormUtil::getVarValueStr(datos, kVarDicom);
    const QString rtf = TFormUtil::getVarValueStr(datos, kVarRtf);
    // A result stored only as text shows as text.
    if (!rtf.isEmpty())
        editor->setRtfText(rtf);
    else
        editor->setPlainText(TFormUtil::getVarValueStr(datos, kVarTexto));
    editor->setModified(false);
}

void TfrmClinicalRecordFormsExam::ValidarDatosEntrada()
{
    // The result has no required values: only its size is bounded, and a changed text
    // that no longer holds the pictures or objects it came with is confirmed first.
    const RtfDocument doc = editor->document();
    if (editor->isModified() && examKeptGroups(doc.paragraphs) < examKeptGroups(doc.sourceParagraphs)
        && MessageDlg(QStringLiteral("El resultado contiene imágenes u objetos que no se conservarán. ¿Desea guardar solo el "
                                     "texto?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        Abort();
    FResultadoRtf = editor->rtfText();
    if (editor->isModified() && FResultadoRtf.size() > kExamMaxResultado)
        RaiseException(editor->editor(),
                       QStringLiteral("El resultado excede el tamaño máximo permitido (1 MB). Reduzca el texto antes de guardar."));
    FResultadoTxt = editor->plainText();
}

void TfrmClinicalRecordFormsExam::beforeSave()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    setExamVariable(datos, kVarRtf, FResultadoRtf);
    setExamVariable(datos, kVarTexto, FResultadoTxt);
    setExamVariable(datos, kVarDicom, FDicomId);
}

QVariant TfrmClinicalRecordFormsExam::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("ArchivoId"))
        return FArchivos->FArchivoId;
    return CareEventForm::memberValue(AName);
}

void TfrmClinicalRecordFormsExam::acNegrillaExecute()
{
    FEstilos->toggleBold();
}

void TfrmClinicalRecordFormsExam::acCursivaExecute()
{
    FEstilos->toggleItalic();
}

void TfrmClinicalRecordFormsExam::acSubrayaExecute()
{
    FEstilos->toggleUnderline();
}

void TfrmClinicalRecordFormsExam::acFuenteExecute()
{
    FEstilos->chooseFont();
}

void TfrmClinicalRecordFormsExam::editorSelectionChange()
{
    if (FEstilos)
        FEstilos->refresh();
}

void TfrmClinicalRecordFormsExam::resultadomamografiaChange()
{
    const int index = resultadomamografia->currentIndex();
    if (index >= 0)
        RecomendacionResultado->setText(recommendation(index));
}

QString TfrmClinicalRecordFormsExam::recommendation(int AIndex)
{
    if (AIndex < 0 || AIndex >= int(std::size(kExamRecomendaciones)))
        return QString();
    return QString::fromUtf8(kExamRecomendaciones[AIndex]);
}

QString TfrmClinicalRecordFormsExam::viewerUrl(const QString& ABase, const QString& AStudy)
{
    const QUrl base(ABase.trimmed(), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || base.host().isEmpty())
        return QString();
    // Only the viewer's scheme, host and port: no credentials, path or query of the setting.
    QUrl viewer;
    viewer.setScheme(scheme);
    viewer.setHost(base.host());
    viewer.setPort(base.port());
    return viewer.toString(QUrl::FullyEncoded) + QStringLiteral("/stone-webviewer/index.html?study=")
           + QString::fromLatin1(QUrl::toPercentEncoding(AStudy));
}

void TfrmClinicalRecordFormsExam::btDicomClick()
{
    const QString base = getIniParam(QStringLiteral("CLIENT"), QStringLiteral("VisorImagenes"), getProgramIniFile(), QString());
    const QString url = viewerUrl(base, cbEstudio->currentIndex() >= 0 ? cbEstudio->currentText() : QString());
    if (url.isEmpty())
        return;
    DesktopService::instance().openUrl(url);
}
