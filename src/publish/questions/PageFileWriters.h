// The page-file step of publishing with the writers of every object kind it places.
#pragma once

namespace kv {
// Makes the screens' page files the engine's page-file step, with the question kinds' writers.
void InstallPageFileWriters();
} // namespace kv
