// Every theme, in the order their index is stable in: name, populate, background, overlay.
THEME(park, populatePark, backgroundPark, nullptr)
