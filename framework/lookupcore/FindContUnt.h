#pragma once
// General type-ahead lookups: accounts, third parties, warehouses, products, document
// types and the other shared master data. Five classes extend one another so a form
// creates the one holding the bindings it needs.
#include "framework/lookupcore/LookupBinder.h"

class QWidget;

class TFindCont : public LookupBinder {
    Q_OBJECT
public:
    TFindCont(QObject* AOwner, TTCPClient* ASvrConn);

    void BuscarCuenta(LookupComboBox* ACampo);
    void BuscarCiudad(LookupComboBox* ACampo);
    void BuscarBodega(LookupComboBox* ACampo);
    void BuscarTercero(LookupComboBox* ACampo, const QString& ATipoTerc);
    void BuscarMotivoMov(LookupComboBox* ACampo);
    void BuscarUsuario(LookupComboBox* ACampo);
    void BuscarCarpeta(LookupComboBox* ACampo, int AArbolId, QWidget* APadre = nullptr);
    void BuscarCarpetaFull(LookupComboBox* ACampo, int AArbolId);
    void BuscarCargo(LookupComboBox* ACampo);
    void BuscarTipoDoc(LookupComboBox* ACampo, const QString& AAlcance);
    void BuscarProyecto(LookupComboBox* ACampo);
    void BuscarSerieDoc(LookupComboBox* ACampo);
    void BuscarSubSerieDoc(LookupComboBox* ACampo, QWidget* ASerieId);
    void BuscarPerfil(LookupComboBox* ACampo);
    void BuscarProducto(LookupComboBox* ACampo);
    void BuscarFondo(LookupComboBox* ACampo, const QString& ATipoFondo);
    void BuscarOcupacion(LookupComboBox* ACampo);
    void BuscarEspecialidad(LookupComboBox* ACampo);

    // Binds a combo by the binding's name with the given parameter lines (scripts and
    // tests reach every binding this way).
    void bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params = nullptr);

protected:
    // Binds with one "Name=Value" line, or only re-aims the line when the combo is
    // already bound and the binding has an update path.
    void bindWithValue(LookupComboBox* ACampo, const QString& binding, const QString& line,
                       const QString& value, bool updatePath);
};

class TFindCont2 : public TFindCont {
    Q_OBJECT
public:
    using TFindCont::TFindCont;
    void BuscarFamilia(LookupComboBox* ACampo);
    void BuscarTipoTraslado(LookupComboBox* ACampo);
    void BuscarLote(LookupComboBox* ACampo, QWidget* AProductoId, int ABodeaId);
    void BuscarTipoSolicitud(LookupComboBox* ACampo);
    void BuscarSucursal(LookupComboBox* ACampo);

protected:
    void bindLote(LookupComboBox* ACampo, const QString& binding, QWidget* AProductoId, int ABodegaId);
};

class TFindCont3 : public TFindCont2 {
    Q_OBJECT
public:
    using TFindCont2::TFindCont2;
    void BuscarConcepto(LookupComboBox* ACampo);
    void BuscarEmpresa(LookupComboBox* ACampo);
    void BuscarPais(LookupComboBox* ACampo);
    void BuscarCausaRet(LookupComboBox* ACampo);
    void BuscarCodClasif(LookupComboBox* ACampo, int ACodClasif);
    void BuscarGrupoProd(LookupComboBox* ACampo);
    void BuscarRegTabla(LookupComboBox* ACampo, const QString& ATabla);
    void BuscarTallaColor(LookupComboBox* ACampo, QWidget* AProductoId, int ABodeaId);
    void BuscarPlantillaCart(LookupComboBox* ACampo, const QString& AAlcance);
    void BuscarConceptoTes(LookupComboBox* ACampo, const QString& AAlcance);
    void BuscarFormaPago(LookupComboBox* ACampo, const QString& AAlcance);
    void BuscarFormaPagoTDoc(LookupComboBox* ACampo, const QString& AAlcance, QWidget* ATipoDocId);
    void BuscarTarifaImp(LookupComboBox* ACampo, int ATipoImpto);
};

class TFindCont4 : public TFindCont3 {
    Q_OBJECT
public:
    using TFindCont3::TFindCont3;
    void BuscarListaPrecio(LookupComboBox* ACampo);
    void BuscarPlantillaFact(LookupComboBox* ACampo);
    void BuscarReps(LookupComboBox* ACampo);
    void BuscarTipocmp(LookupComboBox* ACampo);
    void BuscarFlujo(LookupComboBox* ACampo);
    void BuscarNitTercero(LookupComboBox* ACampo);
    void BuscarConcDIAN(LookupComboBox* ACampo);
    void BuscarGrupoNIF(LookupComboBox* ACampo);
    void BuscarBodegaOt(LookupComboBox* ACampo);
    void BuscarPrefijo(LookupComboBox* ACampo);
};

class TFindCont5 : public TFindCont4 {
    Q_OBJECT
public:
    using TFindCont4::TFindCont4;
    void BuscarGrupoAct(LookupComboBox* ACampo);
    void BuscarProductoKardex(LookupComboBox* ACampo);
    void BuscarActivoFijo(LookupComboBox* ACampo);
    void BuscarConceptoCst(LookupComboBox* ACampo);
    void BuscarTipoEmpleo(LookupComboBox* ACampo);
    void BuscarCiuu(LookupComboBox* ACampo);
    void BuscarProductoCant(LookupComboBox* ACampo, int ABodegaid);
    void BuscarCentroTra(LookupComboBox* ACampo);
    void BuscarCiuuRl(LookupComboBox* ACampo);
};
