"""Turns a lead sheet into a recording: score reads, arranger voices, studio plays and mixes."""
