#pragma once
// The attachment mark of program rows (and of the versions kept with the options).
class TClientDataSet;

// Before a row is posted: IndAnexo is 1 when AnexosId is above 0, else 0. Only where
// the dataset has both fields (option rows carry neither and load as they come).
void markAttached(TClientDataSet& ADataSet);
