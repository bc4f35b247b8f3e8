"""Bakes the sources under content/ into the data folder named on the command line."""
