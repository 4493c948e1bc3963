#pragma once
// The report forms ("Formulare") of the form catalogue, by their number ("OutputFlag"). The report
// bodies dispatch a form to its chapter by this number.

enum TOutputFlag : int {
  ofNone = 0,
  ofBauteil = 3, ofBautext = 4, ofFenstertext = 5, ofPrBeschr = 6, ofVarBeschr = 7, ofInhalt = 8,
  ofHWBedarf = 9, ofZonen = 10, ofEnertext = 11, ofOekonomie = 12, ofZonentext = 13, ofBauteilaufbau = 14,
  ofEnergie = 15, ofAnlagen = 16, ofGEG = 17, ofKlima = 18, ofHtBer = 19, ofPrjText = 20, ofVerluste = 21,
  ofFenster = 22, ofInvest = 23, ofSommer = 24, ofEnEVGrafik = 25, ofKurz = 26, ofVarKurz = 27,
  ofBild1 = 28, ofBild2 = 29, ofBild3 = 30, ofBild4 = 31, ofUnused3 = 32, ofFlowChart = 33, ofWBText = 34,
  ofNutzBedarf = 35, ofBeleuchtungText = 36, ofRoomText = 37, ofBeleuchtung = 38, ofEEWaermeG = 39,
  ofRefAnlagen = 40, ofRefBerechnung = 41, ofSondernachweis = 42, ofPVStrom = 43, ofTechChartH = 44,
  ofTechChartTW = 45, ofTechChartL = 46, ofTechChartK = 47, ofScaleQp = 48, ofBauteilnachweis = 49,
  ofBild5 = 50, ofBild6 = 51, ofExBeschr = 52, ofScaleQe = 53, ofScaleQeQp = 54, ofUnused = 55,
  ofHeizlast = 56, ofBaustoffliste = 57, ofLueftungskonzept = 58, ofBild7 = 59, ofBild8 = 60, ofBild9 = 61,
  ofBild10 = 62, ofBild11 = 63, ofBild12 = 64, ofBild13 = 65, ofBild14 = 66, ofLCA = 67, ofLCASum = 68,
  ofLCARequirement = 69,
};
