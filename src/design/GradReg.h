#pragma once

// Puts TGradient on the component palette page "Orvel" and binds TGradientEditor to it.
void Register();
