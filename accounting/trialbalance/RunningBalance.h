#pragma once
// The running balance of an account's movements: the first movement's NuevoSaldo, as
// the server delivers it, is the balance before that movement; from it each movement in
// the dataset's order adds its Debito and takes off its Credito, exactly (4-decimal
// Currency), and its NuevoSaldo becomes the balance after it. Each row is posted, so the
// dataset's before-post rule runs for it.
class TClientDataSet;

void applyRunningBalance(TClientDataSet& AMovimientos);
