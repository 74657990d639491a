// "Plantilla": one text template of a clinical form's memo, new (Operacion 0), changed
// (1) or deleted (2). The template is read from the server by its RegistroId and saved
// there; the saved row goes back to the list as "Plantilla" with "Operacion". The text
// is kept in upper case and must hold at least ten characters, also to delete it.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/RtfCodec.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plntedit {

constexpr int kMinimo = 10;

int paramInt(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QLatin1String(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

class TfrmMorbidityFormsPlntEdit : public TfrmBase {
public:
    explicit TfrmMorbidityFormsPlntEdit(QObject* AOwner) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmMorbidityFormsPlntEdit"));
        setCaption(QStringLiteral("Plantilla"));
        resize(620, 360);
        auto* v = new QVBoxLayout(this);
        pnDatos = new QWidget(this);
        pnDatos->setObjectName(QStringLiteral("pnDatos"));
        auto* datos = new QVBoxLayout(pnDatos);
        datos->setContentsMargins(0, 0, 0, 0);
        datos->addWidget(new QLabel(QStringLiteral("Descripción :"), pnDatos));
        dbDescripcion = new Memo(pnDatos, QStringLiteral("dbDescripcion"));
        dbDescripcion->setCharCase(TEditCharCase::ecUpperCase);
        datos->addWidget(dbDescripcion, 1);
        v->addWidget(pnDatos, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsDescripcion = new TDataSource(QStringLiteral("dsDescripcion"), this);
        dbDescripcion->setDataBinding(dsDescripcion, QStringLiteral("Descripcion"));
        setFocusCtl(dbDescripcion);
    }

    ~TfrmMorbidityFormsPlntEdit() override
    {
        // The memo lets go of the row before the data module goes.
        DataEditor::markClosing(this);
        if (dsDescripcion)
            dsDescripcion->SetDataSet(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión abierta."));
        dmLocal = new TdmMorbidityForms(this);
        dmLocal->setConexion(*dm);
        dmLocal->addDataSets({{.name = QStringLiteral("tbDescripcion")}});
        FOperacion = FLine.readOperation(AParams);
        FPlantillaId = paramInt(AParams, "PlantillaId");
        FFormId = paramInt(AParams, "FormId");
        FRegistroId = paramInt(AParams, "RegistroId");
        TClientDataSet* registro = tbDescripcion();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetPlantillaEdit"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("PlantillaId"), FPlantillaId);
            call->AddParam(QStringLiteral("FormId"), FFormId);
            call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
            call->getDataSet(registro);
        }
        if (!registro->Active() || !registro->FindField(QStringLiteral("Descripcion")))
            throw AppError(QStringLiteral("El servidor no devolvió la estructura de la plantilla."));
        if (FOperacion == rcAdd) {
            registro->EmptyDataSet();
            registro->Append();
            for (const auto& [name, value] : {std::pair{"PlantillaId", FPlantillaId}, std::pair{"FormId", FFormId}})
                if (TField* f = registro->FindField(QLatin1String(name)))
                    f->SetAsInteger(value);
            registro->Post();
        } else if (registro->IsEmpty()) {
            throw AppError(QStringLiteral("La plantilla especificada no fue encontrada"));
        }
        registro->First();
        dsDescripcion->SetDataSet(registro);
        FLine.applyMode(pnDatos, btAceptar);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        TClientDataSet* registro = tbDescripcion();
        if (registro->State() != dsBrowse)
            registro->Post();
        QString texto = FormHelpers::fieldText(registro, QStringLiteral("Descripcion"));
        if (texto.trimmed().isEmpty())
            RaiseException(dbDescripcion, QStringLiteral("No se ha especificado un texto para la Descripción"));
        if (texto.trimmed().size() < kMinimo)
            RaiseException(dbDescripcion, QStringLiteral("El texto especificado es muy corto"));
        // Rich text stored by other forms keeps its control words as they are.
        if (!FLine.removing() && !RtfCodec::isRtf(texto.toUtf8()) && texto != texto.toUpper()) {
            registro->Edit();
            registro->FieldByName(QStringLiteral("Descripcion"))->SetAsString(texto.toUpper());
            registro->Post();
        }
        TClientDataSet* guardado = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarPlantilla"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("Registro"), registro);
            call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
            call->getDataSet(guardado);
        }
        FLine.acceptSaved(*guardado);
    }

    TClientDataSet* tbDescripcion() const { return dmLocal->dataset(QStringLiteral("tbDescripcion")); }

    TdmMorbidityForms* dmLocal = nullptr;
    TRecOperation FOperacion = rcAdd;
    int FPlantillaId = 0;
    int FFormId = 0;
    int FRegistroId = 0;
    QWidget* pnDatos = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsDescripcion = nullptr;

private:
    LineEditorMode FLine{*this, {.rowName = QStringLiteral("Plantilla")}};
};

} // namespace plntedit

TfrmBase* newTfrmMorbidityFormsPlntEdit(QObject* AOwner)
{
    return new plntedit::TfrmMorbidityFormsPlntEdit(AOwner);
}
