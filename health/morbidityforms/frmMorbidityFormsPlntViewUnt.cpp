// "Plantillas": the text templates of one memo ("PlantillaId") of one clinical form
// ("FormId"), as the server keeps them. A clinical form opens the list by class name and
// gets back the chosen template's text ("Plantilla") with the memo's number it opened
// the list with ("PlantillaId"); closed without choosing it gets nothing. Templates are
// added, changed and deleted in their editor, and the row it saved takes its place in
// the list without reading the list again.
//
// A description stored as rich text is shown as its plain text (pictures, objects and
// fields are never run or opened); the text handed back is the stored one, unchanged.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/RtfCodec.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace plntview {

// The editor is asked for under this library name; the class name decides who answers.
const QString kEditorLibrary = QStringLiteral("PREVENTIONFORMS.BPL");
const QString kEditorClass = QStringLiteral("TfrmMorbidityFormsPlntEdit");
// Stored descriptions are shown from their first MiB at most.
constexpr qsizetype kShownBytes = 1 << 20;

int paramInt(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QLatin1String(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// What a stored description shows: rich text as its plain text, other text as it is.
QString shownText(const QString& stored)
{
    QByteArray bytes = stored.toUtf8();
    if (!RtfCodec::isRtf(bytes))
        return stored.size() > kShownBytes ? stored.left(kShownBytes) : stored;
    if (bytes.size() > kShownBytes)
        bytes.truncate(kShownBytes);
    // Only the words: a kept group (object, picture, field) shows nothing.
    const RtfDocument doc = RtfCodec::read(bytes);
    QStringList lines;
    for (const RtfParagraph& p : doc.paragraphs) {
        QString line;
        for (const RtfRun& run : p.runs)
            if (!run.isGroup())
                line += run.text;
        lines << line.replace(QChar(0x2028), QLatin1Char('\n'));
    }
    while (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

class TfrmMorbidityFormsPlntView : public TfrmBase {
public:
    explicit TfrmMorbidityFormsPlntView(QObject* AOwner) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmMorbidityFormsPlntView"));
        setCaption(QStringLiteral("Plantillas"));
        resize(760, 460);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        const auto action = [this](const char* name, const char* caption, const char* image, int tag) {
            return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                          QLatin1String(image), tag);
        };
        acNuevo = action("acNuevo", "Nueva", "new", 0);
        acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
        acModificar = action("acModificar", "Modificar", "edit", 1);
        acEliminar = action("acEliminar", "Eliminar", "delete", 2);
        acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
        acSeleccionar = action("acSeleccionar", "Seleccionar", "Import", 0);
        acSeleccionar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        for (Action* a : {acNuevo, acModificar, acEliminar})
            a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
        acSeleccionar->setExecuteHandler([this](Action&) { acSeleccionarExecute(); });
        acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        acModificar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        for (Action* a : {acEliminar, acSeleccionar})
            a->setUpdateHandler([this](Action& act) { act.setEnabled(GridHaveRecords(tvDatos)); });

        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(0, 0, 0, 0);
        tbHerramientas = new ToolBar(this, QStringLiteral("tbHerramientas"));
        for (Action* a : {acNuevo, acModificar, acEliminar, acSeleccionar}) {
            if (a == acSeleccionar)
                tbHerramientas->addSeparator();
            auto* b = new QToolButton(tbHerramientas);
            b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tbHerramientas->addWidget(b);
        }
        root->addWidget(tbHerramientas);

        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        GridColumn* id = tvDatos->addColumn(QStringLiteral("tvDatosRegistroId"), QStringLiteral("RegistroId"), QStringLiteral("Id."), 60);
        id->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
        GridColumn* texto = tvDatos->addColumn(QStringLiteral("tvDatosDescripcion"), QStringLiteral("Descripcion"),
                                               QStringLiteral("Descripción Plantilla"), 480);
        texto->OnGetDisplayText = [](const GridRecord&, QString& text) { text = shownText(text); };
        tvDatos->addColumn(QStringLiteral("tvDatosNombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Capturado por"), 160);
        for (GridColumn* c : {id, texto, tvDatos->columnByName(QStringLiteral("tvDatosNombreUsr"))})
            c->Options.Editing = false;
        tvDatos->setFooterVisible(true);
        tvDatos->OnDblClick = [this] { guarded([this] { acSeleccionar->execute(); }); };
        root->addWidget(tvDatos, 1);
    }

    ~TfrmMorbidityFormsPlntView() override
    {
        if (tvDatos)
            tvDatos->setDataSource(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        setGridParams(tvDatos);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión abierta."));
        FormHelpers::setActionImages(dm, *acManager);
        if (dm->ilImages)
            tbHerramientas->setImages(dm->ilImages);
        dmLocal = new TdmMorbidityForms(this);
        dmLocal->setConexion(*dm);
        FPlantillaId = paramInt(AParams, "PlantillaId");
        FFormId = paramInt(AParams, "FormId");
        TClientDataSet* lista = dmLocal->tbPlantilla;
        lista->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlantillas"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("PlantillaId"), FPlantillaId);
            call->AddParam(QStringLiteral("FormId"), FFormId);
            call->getDataSet(lista);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false, true);
        }
        if (TField* f = dmLocal->tbTrabajo->Active() ? dmLocal->tbTrabajo->FindField(QStringLiteral("FechaSys")) : nullptr;
            f && !dmLocal->tbTrabajo->IsEmpty())
            dmLocal->FFechaSys = f->AsDateTime();
        // A reply without templates opens an empty list, where the first one is added.
        if (lista->Active() && lista->FindField(QStringLiteral("RegistroId")))
            lista->SetIndexFieldNames(QStringLiteral("RegistroId"));
        if (lista->Active())
            lista->First();
        dsDatos->SetDataSet(lista);
        tvDatos->setDataSource(dsDatos);
        setFocusCtl(tvDatos);
        acManager->updateNow();
    }

    // The chosen template goes back with the memo's number the list was opened with.
    void acSeleccionarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        AddResultParam(QStringLiteral("Plantilla"), FormHelpers::fieldText(dmLocal->tbPlantilla, QStringLiteral("Descripcion")),
                       true);
        AddResultParam(QStringLiteral("PlantillaId"), FPlantillaId);
        Close(mrOk);
    }

    // New (Tag 0), modify (1) and delete (2) in the editor, each with the focused row's
    // RegistroId (a new one too: the editor reads the template's layout with it); the row
    // it saved is put in the list by its RegistroId.
    void acNuevoExecute(int ATag)
    {
        TClientDataSet* lista = dmLocal->tbPlantilla;
        const int registroId = FormHelpers::fieldInt(lista, QStringLiteral("RegistroId"));
        StringList params;
        params.add(QStringLiteral("PlantillaId=%1").arg(FPlantillaId));
        params.add(QStringLiteral("FormId=%1").arg(FFormId));
        params.add(QStringLiteral("RegistroId=%1").arg(registroId));
        params.add(QStringLiteral("Operacion=%1").arg(ATag));
        FormHelpers::showModalForm(*this, kEditorLibrary, kEditorClass, params, [this, registroId](StringList& results) {
            aplicarRegistro(results, registroId);
            tvDatos->refresh();
            acManager->updateNow();
        });
    }

    TdmMorbidityForms* dmLocal = nullptr;
    int FPlantillaId = 0;
    int FFormId = 0;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acModificar = nullptr;
    Action* acEliminar = nullptr;
    Action* acSeleccionar = nullptr;
    ToolBar* tbHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;

private:
    void aplicarRegistro(StringList& results, int registroId)
    {
        TClientDataSet* row = getClientDataSet(results, QStringLiteral("Plantilla"));
        if (!row || !row->Active() || row->IsEmpty())
            return;
        row->First();
        const TRecOperation op = getRecOperation(results);
        TClientDataSet* lista = dmLocal->tbPlantilla;
        if (!lista->Active()) {
            if (op != rcAdd)
                return;
            CopyClientDataSet(row, lista, true);
            lista->SetIndexFieldNames(QStringLiteral("RegistroId"));
            dsDatos->SetDataSet(lista);
            return;
        }
        if (op == rcAdd) {
            lista->Append();
        } else {
            // The row edited or deleted, wherever the cursor is; gone meanwhile, nothing changes.
            if (registroId <= 0 || !lista->Locate(QStringLiteral("RegistroId"), registroId))
                return;
            if (op == rcDel) {
                lista->Delete();
                return;
            }
            lista->Edit();
        }
        for (int i = 0; i < lista->FieldCount(); ++i) {
            TField* target = lista->Fields(i);
            if (TField* source = row->FindField(target->FieldName()))
                copyFieldValue(source, target);
        }
        lista->Post();
    }
};

} // namespace plntview

TfrmBase* newTfrmMorbidityFormsPlntView(QObject* AOwner)
{
    return new plntview::TfrmMorbidityFormsPlntView(AOwner);
}
