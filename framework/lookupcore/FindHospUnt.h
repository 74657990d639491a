#pragma once
// Health type-ahead lookups: beneficiaries, insurers, staff, sites and locations,
// procedures, diagnoses, contracts, programmes and objection types. Unlike the general
// lookups the text is sent as typed (untrimmed), beneficiary and procedure searches
// wait for 3 characters, and a list opens only while its combo keeps the focus.
#include "framework/lookupcore/LookupBinder.h"

class QWidget;
class DateEdit;

class TFindHosp : public LookupBinder {
    Q_OBJECT
public:
    TFindHosp(QObject* AOwner, TTCPClient* ASvrConn);

    void BuscarBeneficiario(LookupComboBox* ACampo);
    void BuscarEntidad(LookupComboBox* ACampo);
    void BuscarPersonal(LookupComboBox* ACampo);
    void BuscarUbicacion(LookupComboBox* ACampo, QWidget* ASedeId);
    void BuscarUbicacion(LookupComboBox* ACampo, int ASedeId);
    void BuscarProcedimiento(LookupComboBox* ACampo, int AProgPyPId);
    void BuscarDiagnostico(LookupComboBox* ACampo);
    void BuscarContrato(LookupComboBox* ACampo);
    void BuscarContratoEnt(LookupComboBox* ACampo, QWidget* AEntidadId);
    void BuscarSede(LookupComboBox* ACampo);
    void BuscarProgramaPyP(LookupComboBox* ACampo);

    void bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params = nullptr);
};

class TFindHosp2 : public TFindHosp {
    Q_OBJECT
public:
    using TFindHosp::TFindHosp;
    void BuscarTipoGlosa(LookupComboBox* ACampo);
    void BuscarContratoRIPS(LookupComboBox* ACampo, QWidget* AFechaIni, QWidget* AFechaFin);
};
