// The game library: one folder per subsystem.
