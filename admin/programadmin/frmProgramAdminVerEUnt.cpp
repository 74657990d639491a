// The version editor ("Versión"): the request a version answers, checked as it is left,
// its version text and summary, and the description of its changes kept as rich text;
// new, modified (its request stays) or shown for deletion by the "Operacion" line.
#include "admin/programadmin/RequestCheck.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RichTextEdit.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

const CatalogEditorSpec& verESpec();

class TfrmProgramAdminVerE : public CatalogEditorForm {
public:
    explicit TfrmProgramAdminVerE(QObject* AOwner = nullptr) : CatalogEditorForm(verESpec(), AOwner) {}

    RichTextEdit* edDescripcion = nullptr;
    ToolBar* tbFormato = nullptr;
    ActionList* acFormato = nullptr;

    // The first three toggle on the selection, or on what is typed next.
    void acNegrillaExecute()
    {
        edDescripcion->setBold(edDescripcion->editor()->fontWeight() < QFont::Bold);
        edDescripcion->editor()->setFocus();
    }
    void acCursivaExecute()
    {
        edDescripcion->setItalic(!edDescripcion->editor()->fontItalic());
        edDescripcion->editor()->setFocus();
    }
    void acSubrayadoExecute()
    {
        edDescripcion->setUnderline(!edDescripcion->editor()->fontUnderline());
        edDescripcion->editor()->setFocus();
    }
    void acFuenteExecute()
    {
        QFont font = edDescripcion->editor()->currentFont();
        if (FontDialogService::instance().getFont(font, this, QStringLiteral("Fuente")))
            edDescripcion->setFont(font);
        edDescripcion->editor()->setFocus();
    }
    // Left, centre, right, and left again.
    void acAlineacionExecute()
    {
        const Qt::Alignment now = edDescripcion->editor()->alignment() & Qt::AlignHorizontal_Mask;
        RtfAlign next = RtfAlign::Center;
        if (now & Qt::AlignHCenter)
            next = RtfAlign::Right;
        else if (now & Qt::AlignRight)
            next = RtfAlign::Left;
        edDescripcion->setAlignment(next);
        edDescripcion->editor()->setFocus();
    }

protected:
    void afterBuild() override
    {
        acFormato = new ActionList(this);
        acFormato->setObjectName(QStringLiteral("acFormato"));
        tbFormato = new ToolBar(tsCaptura(), QStringLiteral("tbFormato"));
        const auto add = [this](const char* name, const char* caption, const char* image, void (TfrmProgramAdminVerE::*run)()) {
            Action* a = FormHelpers::addAction(*acFormato, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                               QString::fromLatin1(image), 0);
            a->setExecuteHandler([this, run](Action&) { (this->*run)(); });
            tbFormato->addActionButton(a)->setObjectName(QStringLiteral("bt") + QString::fromLatin1(name).mid(2));
            return a;
        };
        add("acNegrilla", "Negrilla", "Bold", &TfrmProgramAdminVerE::acNegrillaExecute);
        add("acCursiva", "Cursiva", "Italic", &TfrmProgramAdminVerE::acCursivaExecute);
        add("acSubrayado", "Subrayado", "Underline", &TfrmProgramAdminVerE::acSubrayadoExecute);
        add("acFuente", "Fuente", "Font", &TfrmProgramAdminVerE::acFuenteExecute);
        tbFormato->addSeparator();
        add("acAlineacion", "Alineación", "", &TfrmProgramAdminVerE::acAlineacionExecute);
        FormHelpers::setActionImages(dmData(), *acFormato);

        edDescripcion = new RichTextEdit(tsCaptura(), QStringLiteral("edDescripcion"));
        // The form's own bar formats the text.
        edDescripcion->toolBar()->hide();
        auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout());
        const int row = grid->rowCount();
        grid->addWidget(tbFormato, row, 0, 1, -1);
        grid->addWidget(edDescripcion, row + 1, 0, 1, -1);
        grid->setRowStretch(row + 1, 1);

        bindProgramRequestCheck(*this, {.box = QStringLiteral("dbTicketId"),
                                        .subjectLabel = QStringLiteral("lbAsunto"),
                                        .clearedFields = {QStringLiteral("NombreEje")},
                                        .assign = {{QStringLiteral("ResponsId"), QStringLiteral("EjecutaId")},
                                                   {QStringLiteral("NombreEje"), QStringLiteral("NombreEje")}}});
        resize(640, 520);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        edDescripcion->setRtfText(FormHelpers::fieldText(tbRegistro(), QStringLiteral("Descripcion")));
        if (FOperacion() == rcDel) {
            edDescripcion->setReadOnly(true);
            tbFormato->setEnabled(false);
        }
    }

    // A new version answers the request the program is reserved for, in its user's name.
    void onNewRecord(TClientDataSet& rec) override
    {
        CatalogEditorForm::onNewRecord(rec);
        TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
        if (TField* f = rec.FindField(QStringLiteral("TicketId")))
            f->SetAsInteger(FormHelpers::fieldInt(programa, QStringLiteral("TicketId")));
        if (TField* f = rec.FindField(QStringLiteral("NombreEje")))
            f->SetAsString(FormHelpers::fieldText(programa, QStringLiteral("NombreUsr")));
    }

    void extraChecks() override
    {
        CatalogEditorForm::extraChecks();
        if (edDescripcion->plainText().trimmed().size() < 10)
            RaiseException(edDescripcion->editor(), QStringLiteral("No se ha especificado un texto para la Anotación"));
        VerificarRequerido(control(QStringLiteral("dbTicketId")), QStringLiteral("No se ha especificado un número de Solicitud"));
    }

    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("Descripcion"))->SetAsString(edDescripcion->rtfText());
        rec->Post();
    }
};

const CatalogEditorSpec kVerE{
    .formClass = "TfrmProgramAdminVerE",
    .caption = "Versión",
    .page = " Descripción Avance ",
    .dataModule = makeProgramAdminData,
    .keys = {"ProgramaId", {"ItemId", -1}},
    .load = {.method = "getVersionProg", .params = {ctx("ProgramaId"), ctx("ItemId")},
             .sides = {{"Programa", "tbPrograma"}}},
    .fields = {{.objectName = "dbTicketId", .field = "TicketId", .label = "&Solicitud :", .mask = "[0-9]*"},
               {.objectName = "lbAsunto", .label = "Asunto :", .kind = EditorKind::Display},
               {.objectName = "dbNombreEje", .field = "NombreEje", .label = "Responsable :", .kind = EditorKind::Display},
               {.objectName = "dbVersionId", .field = "VersionId", .label = "&Versión :", .kind = EditorKind::Upper},
               {.objectName = "dbResumen", .field = "Resumen", .label = "Resumen :"}},
    .newDefaults = {{"ProgramaId", NewDefault::Key}},
    .lockedOnModify = {"dbTicketId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .saveMethod = "ActualizarVersionProg",
    .resultName = "Opcion",
};

const CatalogEditorSpec& verESpec()
{
    return kVerE;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminVerE);
