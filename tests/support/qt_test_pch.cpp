// The precompiled header of the Qt tests is built with this empty unit.
