#pragma once
// "Administración de Oxigeno": the list of an admission's oxygen administrations
// (TfrmPatientAdmissionOxig, on the engine's reading list) and the dialog starting,
// finishing or correcting one (TfrmPatientAdmissionOxiA). The module's registration makes
// them (newTfrmPatientAdmissionOxig, newTfrmPatientAdmissionOxiA).
